#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/device/FileSystem.h"
#include "platform/device/FileTrace.h"

namespace tobrins::userdata::test_support {

// Watches every change made to the files below a directory (through FileTrace) and rebuilds what
// the device would hold after a power cut at any moment: what was flushed survives; of what was
// not, any part may be gone. The files found there when it starts count as flushed.
//
// A device keeps unflushed data in any order and any part; the fates tried here are the ones a
// promise of "old or new, never torn" must survive: nothing unflushed kept, everything kept, and
// one file torn (its unflushed changes kept up to one of them, that one halfway) while every other
// file loses, or keeps, all of its own.
class PowerCutDisk {
public:
    struct Fate {
        // Unflushed creations, renames and removals reach the device.
        bool namesKept = false;
        // Unflushed writes of the files other than the torn one reach the device.
        bool othersKept = false;
        // The file torn, and how many of its unflushed changes are kept before the one halfway.
        std::optional<std::size_t> tornInode;
        std::size_t tornAfter = 0;

        std::string Describe() const {
            std::string text = namesKept ? "names kept" : "names lost";
            text += othersKept ? ", unflushed writes kept" : ", unflushed writes lost";
            if (tornInode) {
                text += ", file #" + std::to_string(*tornInode) + " torn in its change " +
                        std::to_string(tornAfter + 1);
            }
            return text;
        }
    };

    // Names below the root, as "Main/level.json"; the contents of each file.
    using Files = std::map<std::string, std::string>;

    explicit PowerCutDisk(std::filesystem::path root) : root_(std::move(root)) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root_)) {
            if (entry.is_regular_file()) {
                initial_.emplace(Name(entry.path()),
                                 platform::device::FileSystem::ReadAllText(entry.path()).value_or(""));
            }
        }
        previous_ = platform::device::FileTrace::SetObserverForTests(
            [this](const platform::device::FileTrace::Event& event) { Record(event); });
    }
    ~PowerCutDisk() { platform::device::FileTrace::SetObserverForTests(std::move(previous_)); }
    PowerCutDisk(const PowerCutDisk&) = delete;
    PowerCutDisk& operator=(const PowerCutDisk&) = delete;

    // Ends the watch; what happens after is not recorded.
    void Stop() { platform::device::FileTrace::SetObserverForTests(std::move(previous_)); }

    // For a test of the test: the flushes of the files whose names this accepts are taken as
    // never made, as if the code under test had left them out.
    void IgnoreFlushesOf(std::function<bool(const std::string& name)> ignored) {
        ignored_ = std::move(ignored);
    }

    // The number of events so far: a cut "at" a count comes after that many events.
    std::size_t Events() const { return events_.size(); }

    // Every fate worth trying for a cut after `count` events.
    std::vector<Fate> FatesAt(std::size_t count) const {
        const State state = Replayed(count);
        std::vector<Fate> fates;
        for (const bool namesKept : {false, true}) {
            for (const bool othersKept : {false, true}) {
                fates.push_back(Fate{namesKept, othersKept, std::nullopt, 0});
                for (std::size_t inode = 0; inode < state.inodes.size(); ++inode) {
                    for (std::size_t after = 0; after < state.inodes[inode].unflushed.size(); ++after) {
                        fates.push_back(Fate{namesKept, othersKept, inode, after});
                    }
                }
            }
        }
        return fates;
    }

    // What the device holds after a cut after `count` events, with that fate.
    Files After(std::size_t count, const Fate& fate) const {
        const State state = Replayed(count);
        Files files;
        for (const auto& [name, inode] : fate.namesKept ? state.names : state.durableNames) {
            const Inode& node = state.inodes[inode];
            std::string contents = node.durable;
            for (std::size_t index = 0; index < node.unflushed.size(); ++index) {
                if (fate.tornInode == inode) {
                    if (index > fate.tornAfter) {
                        break;
                    }
                    Apply(node.unflushed[index], contents, index == fate.tornAfter);
                } else if (fate.othersKept) {
                    Apply(node.unflushed[index], contents, false);
                }
            }
            files.emplace(name, std::move(contents));
        }
        return files;
    }

    // Puts the files into an empty directory.
    static void Write(const Files& files, const std::filesystem::path& directory) {
        for (const auto& [name, contents] : files) {
            const std::filesystem::path path = directory / name;
            std::filesystem::create_directories(path.parent_path());
            platform::device::FileSystem::WriteAllText(path, contents);
        }
    }

private:
    using Kind = platform::device::FileTrace::Kind;

    struct Change {
        Kind kind = Kind::Write;
        std::uint64_t offset = 0;
        std::string data;
    };
    struct Inode {
        std::string durable;
        std::vector<Change> unflushed;
    };
    struct Event {
        Kind kind = Kind::Write;
        std::string name;
        std::string to;
        std::uint64_t offset = 0;
        std::string data;
    };
    struct State {
        std::vector<Inode> inodes;
        std::map<std::string, std::size_t> names;
        std::map<std::string, std::size_t> durableNames;
    };

    std::string Name(const std::filesystem::path& path) const {
        return path.lexically_normal().lexically_relative(root_).generic_string();
    }
    bool Below(const std::filesystem::path& path) const {
        const std::string name = Name(path);
        return !name.empty() && !name.starts_with("..");
    }

    void Record(const platform::device::FileTrace::Event& event) {
        if (!Below(event.path) && !(event.kind == Kind::SyncDirectory && Name(event.path) == ".")) {
            return;
        }
        events_.push_back(Event{event.kind, Name(event.path), event.to != nullptr ? Name(*event.to) : "",
                                event.offset, std::string(event.data)});
    }

    static void Apply(const Change& change, std::string& contents, bool halfway) {
        switch (change.kind) {
            case Kind::Write: {
                const std::string data =
                    halfway ? change.data.substr(0, change.data.size() / 2) : change.data;
                if (contents.size() < change.offset + data.size()) {
                    contents.resize(change.offset + data.size(), '\0');
                }
                contents.replace(change.offset, data.size(), data);
                break;
            }
            case Kind::Truncate:
            case Kind::CreateOrTruncate:
                contents.resize(change.offset, '\0');
                break;
            default:
                break;
        }
    }

    static std::string DirectoryOf(const std::string& name) {
        const auto slash = name.rfind('/');
        return slash == std::string::npos ? "." : name.substr(0, slash);
    }

    State Replayed(std::size_t count) const {
        State state;
        for (const auto& [name, contents] : initial_) {
            state.inodes.push_back(Inode{contents, {}});
            state.names.emplace(name, state.inodes.size() - 1);
        }
        state.durableNames = state.names;
        const auto fresh = [&state](const std::string& name) {
            state.inodes.push_back(Inode{});
            state.names.insert_or_assign(name, state.inodes.size() - 1);
        };
        for (std::size_t index = 0; index < count && index < events_.size(); ++index) {
            const Event& event = events_[index];
            const auto found = state.names.find(event.name);
            Inode* inode = found != state.names.end() ? &state.inodes[found->second] : nullptr;
            switch (event.kind) {
                case Kind::Create:
                    fresh(event.name);
                    break;
                case Kind::CreateOrTruncate:
                    if (inode == nullptr) {
                        fresh(event.name);
                    } else {
                        inode->unflushed.push_back(Change{Kind::Truncate, 0, {}});
                    }
                    break;
                case Kind::Write:
                case Kind::Truncate:
                    if (inode != nullptr) {
                        inode->unflushed.push_back(Change{event.kind, event.offset, event.data});
                    }
                    break;
                case Kind::Reserve:
                    break;
                case Kind::SyncFile:
                    if (inode != nullptr && !(ignored_ && ignored_(event.name))) {
                        for (const Change& change : inode->unflushed) {
                            Apply(change, inode->durable, false);
                        }
                        inode->unflushed.clear();
                    }
                    break;
                case Kind::SyncDirectory: {
                    const std::string directory = event.name;
                    std::erase_if(state.durableNames,
                                  [&](const auto& entry) { return DirectoryOf(entry.first) == directory; });
                    for (const auto& [name, node] : state.names) {
                        if (DirectoryOf(name) == directory) {
                            state.durableNames.insert_or_assign(name, node);
                        }
                    }
                    break;
                }
                case Kind::Rename:
                    if (found != state.names.end()) {
                        const std::size_t node = found->second;
                        state.names.erase(found);
                        state.names.insert_or_assign(event.to, node);
                    }
                    break;
                case Kind::Remove:
                    if (found != state.names.end()) {
                        state.names.erase(found);
                    }
                    break;
            }
        }
        return state;
    }

    std::filesystem::path root_;
    Files initial_;
    std::vector<Event> events_;
    platform::device::FileTrace::Observer previous_;
    std::function<bool(const std::string& name)> ignored_;
};

}  // namespace tobrins::userdata::test_support

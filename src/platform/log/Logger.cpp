#include "platform/log/Logger.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/log/WarningCounter.h"
#include "platform/text/RichTextTags.h"

namespace tobrins::platform::log {
namespace {

struct HandlerEntry {
    Logger::HandlerId id;
    Logger::Handler handler;
    bool running = false;
};

struct LoggerState {
    LogLevel filter = LogLevel::Log;
    Logger::Sink sink;
    std::vector<HandlerEntry> handlers;
    Logger::HandlerId nextId = 1;
    std::vector<std::string> concealed;
};

LoggerState& State() {
    static LoggerState state;
    return state;
}

constexpr std::string_view kConcealed = "[concealed]";

void ConcealIn(std::string& text, const std::vector<std::string>& values) {
    for (const std::string& value : values) {
        for (std::size_t at = text.find(value); at != std::string::npos; at = text.find(value, at)) {
            text.replace(at, value.size(), kConcealed);
            at += kConcealed.size();
        }
    }
}

// Texts meant for a rich-text console carry colour and weight tags; a terminal shows them as
// noise, so they are left out there (handlers still get the message as it was written).
void WriteToStderr(const LogMessage& message) {
    const std::string text = text::StripRichText(message.text);
    if (message.details.empty()) {
        std::fprintf(stderr, "[%.*s] %s\n", static_cast<int>(ToString(message.level).size()),
                     ToString(message.level).data(), text.c_str());
    } else {
        std::fprintf(stderr, "[%.*s] %s: %s\n", static_cast<int>(ToString(message.level).size()),
                     ToString(message.level).data(), text.c_str(),
                     text::StripRichText(message.details).c_str());
    }
}

}  // namespace

void Logger::SetFilter(LogLevel minimum) {
    State().filter = minimum;
}

LogLevel Logger::Filter() {
    return State().filter;
}

// A message is worth making when the filter lets it through or a counter of this thread counts it.
bool Logger::IsEnabled(LogLevel level) {
    return level >= State().filter || WarningCounter::Counts(level);
}

Logger::HandlerId Logger::AddHandler(Handler handler) {
    auto& state = State();
    const HandlerId id = state.nextId++;
    state.handlers.push_back(HandlerEntry{id, std::move(handler)});
    return id;
}

void Logger::RemoveHandler(HandlerId id) {
    auto& handlers = State().handlers;
    for (auto it = handlers.begin(); it != handlers.end(); ++it) {
        if (it->id == id) {
            handlers.erase(it);
            return;
        }
    }
}

void Logger::Conceal(std::string value) {
    auto& concealed = State().concealed;
    if (value.size() < MinConcealedLength ||
        std::find(concealed.begin(), concealed.end(), value) != concealed.end()) {
        return;
    }
    concealed.push_back(std::move(value));
}

void Logger::ClearConcealedForTests() {
    State().concealed.clear();
}

Logger::Sink Logger::SetSink(Sink sink) {
    Sink previous = std::move(State().sink);
    State().sink = std::move(sink);
    return previous;
}

void Logger::Write(LogLevel level, std::string text, std::string details) {
    auto& state = State();
    if (!IsEnabled(level)) {
        return;
    }
    ConcealIn(text, state.concealed);
    ConcealIn(details, state.concealed);
    const LogMessage message{level, std::move(text), std::move(details)};
    // Counted before the filter: a step's caller decides on what happened, not on what is shown.
    WarningCounter::Add(message);
    if (level < state.filter) {
        return;
    }
    if (state.sink) {
        state.sink(message);
    } else {
        WriteToStderr(message);
    }
    // Handlers may add or remove handlers while we deliver, so walk by id, not by iterator.
    std::vector<HandlerId> ids;
    ids.reserve(state.handlers.size());
    for (const auto& entry : state.handlers) {
        ids.push_back(entry.id);
    }
    for (HandlerId id : ids) {
        for (auto& entry : state.handlers) {
            if (entry.id != id) {
                continue;
            }
            if (entry.running) {
                break;
            }
            entry.running = true;
            Handler handler = entry.handler;  // the entry may be erased while it runs
            try {
                handler(message);
            } catch (...) {
                // A failing handler must not take the logger down with it.
                std::fprintf(stderr, "[error] log handler threw while handling: %s\n", message.text.c_str());
            }
            for (auto& again : state.handlers) {
                if (again.id == id) {
                    again.running = false;
                }
            }
            break;
        }
    }
}

std::string DescribeException(std::exception_ptr exception) {
    if (!exception) {
        return "no exception";
    }
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& e) {
        return fmt::format("{}: {}", typeid(e).name(), e.what());
    } catch (...) {
        return "unknown exception";
    }
}

void Logger::Exception(const std::exception& exception, std::string_view context) {
    if (!IsEnabled(LogLevel::Exception)) {
        return;
    }
    Write(LogLevel::Exception, std::string(context),
          fmt::format("{}: {}", typeid(exception).name(), exception.what()));
}

void Logger::Exception(std::exception_ptr exception, std::string_view context) {
    if (!IsEnabled(LogLevel::Exception)) {
        return;
    }
    Write(LogLevel::Exception, std::string(context), DescribeException(exception));
}

void FeatureLog::Exception(const std::exception& exception, std::string_view context) const {
    Logger::Exception(exception, prefix_ + std::string(context));
}

}  // namespace tobrins::platform::log

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "common/LocaleCsvParser.h"
#include "common/LocaleStorage.h"
#include "config/CardConfig.h"
#include "config/ChestConfig.h"
#include "config/LegendaryItemConfig.h"
#include "config/RareItemConfig.h"
#include "platform/json/Json.h"

namespace tobrins::common {
namespace {

using platform::json::Value;
namespace fs = std::filesystem;

std::string PackText(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Literals that sit where the scan looks for keys but are no texts of the table.
const std::set<std::string> kNotTableKeys = {
    "DEBUG_JUST_TEXT",  // a text view's key before its template sets one
    "AdvancedBalloon",  // a view template's key
    "at",
    "destinationAt",                          // server answer members the log redacts
    "eventKey",                               // a reward source's name in the analytics
    "globalData.Statistics.IsNonpayingUser",  // a variable of the campaign formulas
};

// The literal keys one source file asks for: a value given to a member or constant named
// "...Token..." (also both arms of a condition), to SetNewToken or GetLocale, a resource's
// LocaleToken, a key constant of the views ("...Key", not a template's or an emitter's), and the
// key a "Text(" or "...Text(" helper that builds a text view takes after the view's parent and
// name. Keys made
// of a prefix and a name (ending in '_') are left to the configs that name them.
class CodeScan {
public:
    CodeScan(std::string code, bool views) : code_(WithoutLineComments(std::move(code))) {
        for (std::size_t at = code_.find("Token"); at != std::string::npos;
             at = code_.find("Token", at + 1)) {
            const std::size_t after = SkipSpaces(IdentifierEnd(at));
            if (after < code_.size() && code_[after] == '=' && code_[after + 1] != '=') {
                AddLiterals(after + 1, code_.find_first_of(";{}", after + 1));
            } else if (after < code_.size() && code_[after] == '{') {
                AddLiterals(after + 1, code_.find_first_of(";{}", after + 1));
            }
        }
        for (const char* call : {"SetNewToken(", "GetLocale("}) {
            for (std::size_t at = code_.find(call); at != std::string::npos; at = code_.find(call, at + 1)) {
                AddWholeLiteral(SkipSpaces(at + std::string_view(call).size()));
            }
        }
        for (std::size_t at = code_.find("LocaleToken() const override"); at != std::string::npos;
             at = code_.find("LocaleToken() const override", at + 1)) {
            AddLiterals(at, code_.find(';', at));
        }
        for (std::size_t at = code_.find("Text("); at != std::string::npos;
             at = code_.find("Text(", at + 1)) {
            if (at > 0 && (IsIdentifier(code_[at - 1]) || code_[at - 1] == ':')) {
                const std::vector<std::string_view> arguments = Arguments(at + 5);
                for (std::size_t i = 2; i < arguments.size(); ++i) {
                    AddWholeLiteralOf(arguments[i]);
                }
            }
        }
        if (views) {
            for (std::size_t at = code_.find("Key"); at != std::string::npos;
                 at = code_.find("Key", at + 1)) {
                const std::size_t end = at + 3;
                if (end < code_.size() && IsIdentifier(code_[end])) {
                    continue;
                }
                std::size_t begin = at;
                while (begin > 0 && IsIdentifier(code_[begin - 1])) {
                    --begin;
                }
                const std::string_view name(code_.data() + begin, end - begin);
                const std::size_t after = SkipSpaces(end);
                if (name != "Key" && !name.ends_with("TemplateKey") && !name.ends_with("EmitterKey") &&
                    after < code_.size() && code_[after] == '=' && code_[after + 1] != '=') {
                    AddWholeLiteral(SkipSpaces(after + 1));
                }
            }
        }
    }

    const std::set<std::string>& Keys() const { return keys_; }

private:
    static bool IsIdentifier(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; }

    static bool IsKey(std::string_view text) {
        if (text.empty() || std::isalpha(static_cast<unsigned char>(text.front())) == 0 ||
            text.back() == '_') {
            return false;
        }
        return std::all_of(text.begin(), text.end(),
                           [](char c) { return IsIdentifier(c) || c == '.' || c == '-'; });
    }

    static std::string WithoutLineComments(std::string code) {
        std::string out;
        out.reserve(code.size());
        bool inString = false;
        for (std::size_t i = 0; i < code.size(); ++i) {
            if (inString) {
                if (code[i] == '\\' && i + 1 < code.size()) {
                    out += code[i++];
                } else if (code[i] == '"') {
                    inString = false;
                }
            } else if (code[i] == '"') {
                inString = true;
            } else if (code[i] == '/' && i + 1 < code.size() && code[i + 1] == '/') {
                i = code.find('\n', i);
                if (i == std::string::npos) {
                    break;
                }
            }
            out += code[i];
        }
        return out;
    }

    std::size_t IdentifierEnd(std::size_t at) const {
        while (at < code_.size() && IsIdentifier(code_[at])) {
            ++at;
        }
        return at;
    }

    std::size_t SkipSpaces(std::size_t at) const {
        while (at < code_.size() && std::isspace(static_cast<unsigned char>(code_[at])) != 0) {
            ++at;
        }
        return at;
    }

    // Every key-like literal between the two positions.
    void AddLiterals(std::size_t from, std::size_t to) {
        to = std::min(to, code_.size());
        for (std::size_t open = code_.find('"', from); open != std::string::npos && open < to;) {
            const std::size_t close = code_.find('"', open + 1);
            if (close == std::string::npos || close > to) {
                return;
            }
            const std::string_view text(code_.data() + open + 1, close - open - 1);
            if (IsKey(text)) {
                keys_.emplace(text);
            }
            open = code_.find('"', close + 1);
        }
    }

    void AddWholeLiteral(std::size_t at) {
        if (at < code_.size() && code_[at] == '"') {
            const std::size_t close = code_.find('"', at + 1);
            if (close != std::string::npos &&
                IsKey(std::string_view(code_.data() + at + 1, close - at - 1))) {
                keys_.emplace(code_.substr(at + 1, close - at - 1));
            }
        }
    }

    void AddWholeLiteralOf(std::string_view argument) {
        const auto first = argument.find_first_not_of(" \t\n");
        const auto last = argument.find_last_not_of(" \t\n");
        if (first == std::string_view::npos || argument[first] != '"' || argument[last] != '"' ||
            last <= first) {
            return;
        }
        const std::string_view text = argument.substr(first + 1, last - first - 1);
        if (IsKey(text)) {
            keys_.emplace(text);
        }
    }

    // The arguments of a call whose parenthesis opened just before, split at top-level commas.
    std::vector<std::string_view> Arguments(std::size_t at) const {
        std::vector<std::string_view> arguments;
        std::size_t begin = at;
        int depth = 0;
        for (std::size_t i = at; i < code_.size(); ++i) {
            const char c = code_[i];
            if (c == '"') {
                i = code_.find('"', i + 1);
                if (i == std::string::npos) {
                    break;
                }
            } else if (c == '(' || c == '{' || c == '[') {
                ++depth;
            } else if (c == ')' || c == '}' || c == ']') {
                if (depth-- == 0) {
                    arguments.emplace_back(code_.data() + begin, i - begin);
                    break;
                }
            } else if (c == ';') {
                break;
            } else if (c == ',' && depth == 0) {
                arguments.emplace_back(code_.data() + begin, i - begin);
                begin = i + 1;
            }
        }
        return arguments;
    }

    std::string code_;
    std::set<std::string> keys_;
};

// Every key asked for, with where it was asked (the first place found).
using AskedKeys = std::map<std::string, std::string>;

// The string table of the default pack, and the keys the game's code, its view templates and its
// configs ask it for: each must have a text in every language of the table, or a player reads a
// raw key.
class ContentPackStringsTest : public ::testing::Test {
protected:
    ContentPackStringsTest()
        : source(TOBRINS_SOURCE_DIR),
          storage(LocaleCsvParser::ParseLocaleData(PackText(source / "content/locale/Localisation.csv"))) {}

    void ExpectInEveryLanguage(const AskedKeys& keys) {
        ASSERT_FALSE(storage.LocaleCodes().empty());
        const std::vector<std::string> codes = storage.LocaleCodes();
        for (const std::string& code : codes) {
            storage.SetCurrentLocaleCode(code);
            for (const auto& [key, where] : keys) {
                EXPECT_TRUE(storage.HasText(key))
                    << "\"" << key << "\" has no \"" << code << "\" text (" << where << ")";
            }
        }
    }

    // The JSON files under a directory of the pack, by their path in the tree.
    std::map<std::string, Value> Documents(const std::string& directory, const std::string& name = {}) const {
        std::map<std::string, Value> documents;
        for (const auto& entry : fs::recursive_directory_iterator(source / "content" / directory)) {
            if (entry.path().extension() == ".json" && (name.empty() || entry.path().filename() == name)) {
                documents.emplace(fs::relative(entry.path(), source).generic_string(),
                                  platform::json::Parse(PackText(entry.path())));
            }
        }
        return documents;
    }

    fs::path source;
    LocaleStorage storage;
};

// What the code asks for by a literal: a value given to a member or constant named "...Token..."
// (also in both arms of a condition), to SetNewToken or GetLocale, a resource's LocaleToken, a
// key constant of the views ("...Key", not a template's), and the key a "...Text(" helper that
// builds a text view takes after the view's parent and name. AskedKeys made of a prefix and a name
// are checked by the tests of the configs that name them.
TEST_F(ContentPackStringsTest, EveryKeyTheCodeAsksForHasATextInEveryLanguage) {
    AskedKeys keys;
    for (const auto& entry : fs::recursive_directory_iterator(source / "src")) {
        const std::string extension = entry.path().extension().string();
        if (extension == ".cpp" || extension == ".h") {
            const std::string where = fs::relative(entry.path(), source).generic_string();
            const CodeScan scan(PackText(entry.path()), where.rfind("src/ui/", 0) == 0);
            for (const std::string& key : scan.Keys()) {
                if (!kNotTableKeys.contains(key)) {
                    keys.emplace(key, where);
                }
            }
        }
    }
    // Keys only the code names, one of each way of asking: the scan must keep finding them.
    for (const char* known : {"HudLevel", "BottomPanelButton_EventText", "BuyWorkerButton_LevelLabel",
                              "ConesProgressbar_Progress", "ConesProgressbar_Claim", "Coins",
                              "EventIntroWindow_PlayBtnText", "BottomPanel_EventButton_LowLevelText"}) {
        EXPECT_TRUE(keys.contains(known)) << known;
    }
    EXPECT_GT(keys.size(), 150U);
    ExpectInEveryLanguage(keys);
}

// The view templates and configs name keys in members ending in "Token", in "localeKey" and in
// "localizationKey" (the adventure zones' titles); the cards, chests and items of the configs and
// each mode of the pack have texts the code composes from their ids and types.
TEST_F(ContentPackStringsTest, EveryKeyTheTemplatesAndConfigsLeadToHasATextInEveryLanguage) {
    AskedKeys keys;
    std::vector<std::pair<const Value*, std::string>> pending;
    std::map<std::string, Value> documents = Documents("views");
    documents.merge(Documents("configs"));
    for (const auto& [path, document] : documents) {
        pending.emplace_back(&document, path);
    }
    while (!pending.empty()) {
        const auto [value, where] = pending.back();
        pending.pop_back();
        if (value->IsArray()) {
            for (const Value& item : value->Items()) {
                pending.emplace_back(&item, where);
            }
        } else if (value->IsObject()) {
            for (const auto& [member, child] : value->Members()) {
                if (child.IsString() && !child.AsString().empty() &&
                    (member.ends_with("Token") || member == "localeKey" || member == "localizationKey")) {
                    keys.emplace(child.AsString(), where + ": " + member);
                }
                pending.emplace_back(&child, where);
            }
        }
    }
    const std::size_t named = keys.size();

    const auto each = [this](const std::string& file, const auto& visit) {
        for (const auto& [path, document] : Documents("configs", file)) {
            for (const auto& [id, entry] : document.Members()) {
                visit(path + ": " + id, entry);
            }
        }
    };
    each("CardsConfig.json", [&](const std::string& where, const Value& entry) {
        const auto card = platform::json::FromDom<config::CardConfig>(entry);
        ASSERT_TRUE(card.has_value()) << where;
        for (const std::string& key :
             {card->GetNameToken(), card->GetNameWithIconToken(), card->GetDescriptionToken(),
              card->GetParameterToken(), card->GetParameterFormattingToken()}) {
            keys.emplace(key, where);
        }
    });
    each("ChestsConfig.json", [&](const std::string& where, const Value& entry) {
        const auto chest = platform::json::FromDom<config::ChestConfig>(entry);
        ASSERT_TRUE(chest.has_value()) << where;
        keys.emplace(chest->ChestNameToken(), where);
    });
    // The rare and legendary items share their texts' shape.
    const auto items = [&](const std::string& file, auto type) {
        using Item = typename decltype(type)::type;
        each(file, [&](const std::string& where, const Value& entry) {
            const auto item = platform::json::FromDom<Item>(entry);
            ASSERT_TRUE(item.has_value()) << where;
            for (const std::string& key : {item->NameToken(), item->DescriptionToken(),
                                           item->ParameterToken(), item->ParameterFormattingToken()}) {
                keys.emplace(key, where);
            }
        });
    };
    items("RareItemsConfig.json", std::type_identity<config::RareItemConfig>{});
    items("LegendaryItemsConfig.json", std::type_identity<config::LegendaryItemConfig>{});
    // A mode's name ("event_<mode>") and its description in the event window ("event_tooltip_<mode>").
    std::vector<std::string> modes = {"Main"};
    for (const auto& entry : fs::directory_iterator(source / "content/configs/1.0/events")) {
        modes.push_back(entry.path().filename().string());
    }
    for (const std::string& mode : modes) {
        keys.emplace("event_" + mode, "mode " + mode);
        keys.emplace("event_tooltip_" + mode, "mode " + mode);
    }

    EXPECT_GT(named, 5U);
    EXPECT_GT(keys.size(), named + 80U);
    ExpectInEveryLanguage(keys);
}

}  // namespace
}  // namespace tobrins::common

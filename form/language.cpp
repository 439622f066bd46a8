#include "form/language.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace vornalit {

namespace {

// "en_GB.UTF-8" and "en-gb" alike as "en-gb"; the region stays, the encoding and modifier go.
std::string normalizedCode(std::string_view code)
{
    std::string normal(code.substr(0, code.find_first_of(".@")));
    for (char& c : normal) {
        c = c == '_' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return normal;
}

// The language of a normalized code without its region: "en" of "en-gb".
std::string primaryOf(const std::string& normal)
{
    return normal.substr(0, normal.find('-'));
}

// Whether the code names a language, as "de" or "tr-TR" does, rather than none, as the "C" and
// "POSIX" of a session without one do.
bool namesALanguage(std::string_view code)
{
    const std::string primary = primaryOf(normalizedCode(code));
    return primary.size() >= 2 && primary.size() <= 3 && primary != "c" &&
        std::all_of(primary.begin(), primary.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

// The language that those who want only languages without a catalogue get: most of them read it.
constexpr std::string_view kFallbackLanguage = "en";

}  // namespace

std::string Language::filled(Text pattern, std::initializer_list<std::string_view> values) const
{
    const std::string_view text = translate(pattern);
    std::string result;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const std::size_t place = at + 1 < text.size() ? static_cast<std::size_t>(text[at + 1] - '1') : values.size();
        if (text[at] == '%' && place < values.size()) {
            result += *(values.begin() + place);
            ++at;
        } else {
            result += text[at];
        }
    }
    return result;
}

std::string_view Language::ownName() const
{
    // TRANSLATORS: the name of your language in itself, as the page's language chooser lists it.
    return translate(translatable("Language", "Български"));
}

const Language& originalLanguage()
{
    return languages().front();
}

std::string languageCodes()
{
    std::string codes;
    for (const Language& language : languages()) {
        codes += (codes.empty() ? "" : ", ") + std::string(language.code());
    }
    return codes;
}

std::string languageTag(const Language& language)
{
    std::string tag(language.code());
    std::replace(tag.begin(), tag.end(), '_', '-');
    return tag;
}

const Language* languageFor(std::string_view wanted)
{
    const std::span<const Language> all = languages();
    // The first language whose code, or its language alone, is the one given.
    const auto withCode = [&all](const std::string& code, bool languageAlone) -> const Language* {
        const auto found = std::find_if(all.begin(), all.end(), [&](const Language& language) {
            const std::string own = normalizedCode(language.code());
            return (languageAlone ? primaryOf(own) : own) == code;
        });
        return found != all.end() ? &*found : nullptr;
    };
    // The code whole, then without its last part in turn: "zh-cn-qm", "zh-cn", "zh".
    for (std::string code = normalizedCode(wanted); !code.empty();) {
        if (const Language* found = withCode(code, false)) {
            return found;
        }
        const std::size_t lastPart = code.rfind('-');
        code.resize(lastPart != std::string::npos ? lastPart : 0);
    }
    const std::string language = primaryOf(normalizedCode(wanted));
    return language.empty() ? nullptr : withCode(language, true);
}

const Language& preferredLanguage(std::string_view wanted)
{
    bool anyNamed = false;
    for (std::size_t start = 0; start <= wanted.size();) {
        const std::size_t comma = std::min(wanted.find(',', start), wanted.size());
        const std::string_view one = wanted.substr(start, comma - start);
        if (const Language* language = languageFor(one)) {
            return *language;
        }
        anyNamed = anyNamed || namesALanguage(one);
        start = comma + 1;
    }
    const Language* fallback = anyNamed ? languageFor(kFallbackLanguage) : nullptr;
    return fallback != nullptr ? *fallback : originalLanguage();
}

}  // namespace vornalit

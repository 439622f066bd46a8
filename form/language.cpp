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

}  // namespace

std::string_view Language::ownName() const
{
    // TRANSLATORS: the name of your language in itself, as the page's language chooser lists it.
    return translate(translatable("Language", "Български"));
}

const Language& originalLanguage()
{
    return languages().front();
}

const Language* languageFor(std::string_view wanted)
{
    const std::string code = normalizedCode(wanted);
    const std::string primary = code.substr(0, code.find('-'));
    for (const std::string& candidate : {code, primary}) {
        const std::span<const Language> all = languages();
        const auto found = std::find_if(all.begin(), all.end(), [&candidate](const Language& language) {
            return normalizedCode(language.code()) == candidate;
        });
        if (!candidate.empty() && found != all.end()) {
            return &*found;
        }
    }
    return nullptr;
}

const Language& preferredLanguage(std::string_view wanted)
{
    for (std::size_t start = 0; start <= wanted.size();) {
        const std::size_t comma = std::min(wanted.find(',', start), wanted.size());
        if (const Language* language = languageFor(wanted.substr(start, comma - start))) {
            return *language;
        }
        start = comma + 1;
    }
    return originalLanguage();
}

}  // namespace vornalit

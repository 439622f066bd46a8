#include "form/presets.h"

#include "form/language.h"
#include "form/window_description.h"
#include "runtime/characters.h"
#include "runtime/convert.h"
#include "runtime/error.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <limits>
#include <optional>

namespace vornalit {

namespace {

constexpr std::array<IntervalKind, 4> kKinds = {IntervalKind::KindBelow, IntervalKind::KindAbove,
                                                IntervalKind::KindBetween, IntervalKind::KindOutside};

bool isDigit(char c)
{
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

std::optional<IntervalKind> kindNamed(std::string_view name)
{
    const auto* found = std::find_if(kKinds.begin(), kKinds.end(),
                                     [name](IntervalKind kind) { return kindName(kind) == name; });
    return found != kKinds.end() ? std::optional(*found) : std::nullopt;
}

std::optional<std::uint32_t> seedNamed(std::string_view text)
{
    std::uint32_t seed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
    if (text.empty() || !isDigit(text.front()) || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return seed;
}

// The field that a bound preset fills: "bound" and "lower" are two names of the first.
std::optional<int> boundFieldNamed(std::string_view name)
{
    if (name == "bound" || name == "lower") {
        return 0;
    }
    if (name == "upper") {
        return 1;
    }
    return std::nullopt;
}

// A name that stands for the same preset as another counts as that one when names repeat: the
// command line says "language" where the page's address says "lang".
std::string_view presetOf(std::string_view name)
{
    if (name == "bound") {
        return "lower";
    }
    return name == "language" ? "lang" : name;
}

constexpr std::array<std::string_view, 6> kPresetNames = {"lang", "kind", "lower", "upper", "seed", "paused"};

// The preset's place in kPresetNames; names that are no presets' have none.
std::optional<std::size_t> presetIndex(std::string_view name)
{
    const std::string_view preset = presetOf(name);
    const auto* found = std::find(kPresetNames.begin(), kPresetNames.end(), preset);
    return found != kPresetNames.end() ? std::optional(static_cast<std::size_t>(found - kPresetNames.begin()))
                                       : std::nullopt;
}

// The complaints are a line on stderr or in the browser's console, which the host ends with
// what it does instead; the names of the presets and their values stay as given.
// Each text stays on the line of its comment, which xgettext gives its translators.
// clang-format off
void read(Presets& presets, const GivenPreset& preset, const Language& language, std::vector<std::string>& complaints)
{
    const auto& [name, value] = preset;
    if (presetOf(name) == "lang") {
        presets.language = languageFor(value);
        if (presets.language == nullptr) {
            // TRANSLATORS: a line on stderr (or the page's console) about the language asked for: %1 is the code given, in quotes, %2 lists the codes of the languages there are.
            complaints.push_back(language.filled(translatable("Preset", "няма каталог за езика %1; познатите са %2"),
                                                 {quoted(value), languageCodes()}));
        }
    } else if (name == "kind") {
        presets.kind = kindNamed(value);
        if (!presets.kind) {
            // TRANSLATORS: a line on stderr (or the page's console) about a preset of a command line or a link: %1 is the value given, in quotes. The names kind, below, above, between and outside stay as they are.
            complaints.push_back(language.filled(translatable("Preset", "kind е below, above, between или outside, а не %1"),
                                                 {quoted(value)}));
        }
    } else if (const std::optional<int> field = boundFieldNamed(name)) {
        const int limit = describedControl(kBoundFields.at(static_cast<std::size_t>(*field))).typingLimit;
        if (characters(value).size() > static_cast<std::size_t>(limit)) {
            // TRANSLATORS: a line on stderr (or the page's console) about a preset: %1 is the bound given, in quotes, %2 the number of characters that its field takes.
            complaints.push_back(language.filled(translatable("Preset", "границата %1 е по-дълга от %2 знака, колкото побира полето ѝ"),
                                                 {quoted(value), std::to_string(limit)}));
        } else if (!value.empty() && !isNumberText(value)) {
            // TRANSLATORS: a line on stderr (or the page's console) about a preset: %1 is the bound given, in quotes.
            complaints.push_back(language.filled(translatable("Preset", "границата %1 не е число"), {quoted(value)}));
        } else {
            presets.bounds.at(static_cast<std::size_t>(*field)) = value;
        }
    } else if (name == "seed") {
        presets.seed = seedNamed(value);
        if (!presets.seed) {
            // TRANSLATORS: a line on stderr (or the page's console) about a preset: %1 is the value given, in quotes, %2 the largest seed. The name seed stays as it is.
            complaints.push_back(language.filled(translatable("Preset", "seed е цяло число от 0 до %2, а не %1"),
                                                 {quoted(value), std::to_string(std::numeric_limits<std::uint32_t>::max())}));
        }
    } else if (name == "paused") {
        if (value != "1" && value != "0") {
            // TRANSLATORS: a line on stderr (or the page's console) about a preset: %1 is the value given, in quotes. The name paused stays as it is.
            complaints.push_back(language.filled(translatable("Preset", "paused е 1 или 0, а не %1"), {quoted(value)}));
        }
        presets.paused = value == "1";
    }
}
// clang-format on

int hexDigit(char c)
{
    if (isDigit(c)) {
        return c - '0';
    }
    const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : -1;
}

// "%3C" decoded; a "%" without two hex digits stays as it is. A "+" is a plus, as the command line
// reads it ("1e+5"), not the blank of a form's encoding, which no bound has.
std::string decoded(std::string_view encoded)
{
    std::string text;
    for (std::size_t at = 0; at < encoded.size(); ++at) {
        if (encoded[at] == '%' && at + 2 < encoded.size() && hexDigit(encoded[at + 1]) >= 0 &&
            hexDigit(encoded[at + 2]) >= 0) {
            text += static_cast<char>(hexDigit(encoded[at + 1]) * 16 + hexDigit(encoded[at + 2]));
            at += 2;
        } else {
            text += encoded[at];
        }
    }
    return text;
}

// Letters, digits and the marks that a query keeps as they are; everything else as %XX.
std::string encoded(std::string_view text)
{
    constexpr std::string_view kHex = "0123456789ABCDEF";
    std::string code;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) != 0 || std::string_view("-._~,").find(c) != std::string_view::npos) {
            code += c;
        } else {
            code += {'%', kHex[byte >> 4U], kHex[byte & 0xfU]};
        }
    }
    return code;
}

// A number text in its exponent form, with the text's own mark; a text that is no number, or
// too large a number, stays as it is.
std::string exponentForm(const std::string& text)
{
    try {
        const DecimalMark mark = text.find('.') != std::string::npos ? DecimalMark::Point : DecimalMark::Comma;
        return isNumberText(text) ? exponentText(textToNumber(text), mark) : text;
    } catch (const RuntimeError&) {
        return text;
    }
}

}  // namespace

std::string quoted(std::string_view value)
{
    constexpr std::string_view kHex = "0123456789abcdef";
    // C0 and C1 controls and DEL, which a terminal takes as commands.
    const auto isControl = [](char32_t code) { return code < 0x20 || (code >= 0x7F && code <= 0x9F); };
    std::string shown = "\"";
    for (const Character& character : characters(value)) {
        if (character.wellFormed && !isControl(character.code) && character.code != '"' && character.code != '\\') {
            shown += character.bytes;
            continue;
        }
        for (const char c : character.bytes) {
            const auto byte = static_cast<unsigned char>(c);
            shown += {'\\', 'x', kHex[byte >> 4U], kHex[byte & 0xfU]};
        }
    }
    return shown + "\"";
}

std::string_view kindName(IntervalKind kind)
{
    switch (kind) {
    case IntervalKind::KindBelow:
        return "below";
    case IntervalKind::KindAbove:
        return "above";
    case IntervalKind::KindBetween:
        return "between";
    case IntervalKind::KindOutside:
        return "outside";
    }
    return "";
}

Presets readPresets(const std::vector<GivenPreset>& given, std::string_view wantedLanguages,
                    std::vector<std::string>& complaints)
{
    // Each preset counted in one pass, so that a link or a command line of any length is read in
    // time in step with its length.
    std::array<std::size_t, kPresetNames.size()> times{};
    for (const GivenPreset& preset : given) {
        if (const std::optional<std::size_t> index = presetIndex(preset.first)) {
            ++times.at(*index);
        }
    }
    Presets presets;
    // The complaints come in the language that the window will speak, which a preset may name.
    const auto asked = std::find_if(given.begin(), given.end(),
                                    [](const GivenPreset& preset) { return presetOf(preset.first) == "lang"; });
    presets.language = asked != given.end() && times.front() == 1 ? languageFor(asked->second) : nullptr;
    const Language& language = windowLanguage(presets, wantedLanguages);
    for (const GivenPreset& preset : given) {
        const std::optional<std::size_t> index = presetIndex(preset.first);
        if (!index) {
            continue;
        }
        std::size_t& count = times.at(*index);
        if (count == 1) {
            read(presets, preset, language, complaints);
        } else if (count > 1) {
            // TRANSLATORS: a line on stderr (or the page's console): %1 is the name of a preset given twice or more
            // (lang, kind, bound, upper, seed), which stays as it is.
            const Text repeated = translatable("Preset", "%1 е дадено повече от веднъж");
            complaints.push_back(language.filled(repeated, {preset.first}));
            count = 0;  // told once
        }
    }
    return presets;
}

const Language& windowLanguage(const Presets& presets, std::string_view wantedLanguages)
{
    return presets.language != nullptr ? *presets.language : preferredLanguage(wantedLanguages);
}

std::vector<GivenPreset> queryPairs(std::string_view query)
{
    if (query.starts_with('?')) {
        query.remove_prefix(1);
    }
    std::vector<GivenPreset> pairs;
    while (!query.empty()) {
        const std::string_view pair = query.substr(0, query.find('&'));
        query.remove_prefix(std::min(query.size(), pair.size() + 1));
        if (pair.empty()) {
            continue;
        }
        const std::size_t equals = pair.find('=');
        pairs.emplace_back(decoded(pair.substr(0, equals)),
                           equals == std::string_view::npos ? std::string() : decoded(pair.substr(equals + 1)));
    }
    return pairs;
}

std::string withSetUp(std::string_view currentQuery, std::string_view setUpQuery)
{
    if (currentQuery.starts_with('?')) {
        currentQuery.remove_prefix(1);
    }
    std::string query;
    while (!currentQuery.empty()) {
        const std::string_view pair = currentQuery.substr(0, currentQuery.find('&'));
        currentQuery.remove_prefix(std::min(currentQuery.size(), pair.size() + 1));
        const std::string name = decoded(pair.substr(0, pair.find('=')));
        if (!pair.empty() && !presetIndex(name)) {
            query += (query.empty() ? "?" : "&") + std::string(pair);
        }
    }
    if (setUpQuery.starts_with('?') && !query.empty()) {
        setUpQuery.remove_prefix(1);
        query += '&';
    }
    return query + std::string(setUpQuery);
}

std::string presetsQuery(IntervalKind kind, const std::array<std::string, 2>& bounds, std::optional<std::uint32_t> seed,
                         bool paused, std::string_view language)
{
    std::string query = "?kind=" + std::string(kindName(kind));
    const std::array<std::string_view, 2> names = {hasTwoBounds(kind) ? "lower" : "bound", "upper"};
    for (std::size_t field = 0; field < bounds.size(); ++field) {
        const std::string name(names.at(field));
        const auto taken = [&](const std::string& text) {
            std::vector<std::string> refused;
            readPresets({{name, text}}, {}, refused);
            return refused.empty();
        };
        // A tick writes back a swapped bound in full ("9e9" as "9000000000"), longer than a preset
        // takes; the address carries the same number in the short form that the field held.
        const std::string& text = bounds.at(field);
        const std::string shortened = taken(text) ? text : exponentForm(text);
        if (taken(shortened)) {
            query += "&" + name + "=" + encoded(shortened);
        }
    }
    if (seed) {
        query += "&seed=" + std::to_string(*seed);
    }
    if (paused) {
        query += "&paused=1";
    }
    return language.empty() ? query : query + "&lang=" + encoded(language);
}

bool isWebAddress(std::string_view address)
{
    std::string scheme(address.substr(0, address.find("://")));
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    const std::size_t host = scheme.size() + std::string_view("://").size();
    return (scheme == "http" || scheme == "https") && host < address.size() &&
        std::string_view("/?#").find(address[host]) == std::string_view::npos;
}

std::string sharedAddress(std::string_view pageAddress, std::string_view setUpQuery)
{
    const std::size_t fragmentAt = std::min(pageAddress.find('#'), pageAddress.size());
    const std::string_view fragment = pageAddress.substr(fragmentAt);
    const std::string_view beforeFragment = pageAddress.substr(0, fragmentAt);
    const std::size_t queryAt = std::min(beforeFragment.find('?'), beforeFragment.size());
    return std::string(beforeFragment.substr(0, queryAt)) + withSetUp(beforeFragment.substr(queryAt), setUpQuery) +
        std::string(fragment);
}

}  // namespace vornalit

#pragma once

#include "core/drawing.h"
#include "runtime/text.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The set-up that a teacher gives the window from a command line or the page's address: the kind,
// the bounds, a seed that every device draws the same numbers from, a paused start. Both faces
// read them by the same names and the same rules.
namespace vornalit {

class Language;

struct Presets {
    const Language* language = nullptr;                // the language asked for, where it has a catalogue
    std::optional<IntervalKind> kind;                  // the start chooses it instead of the first
    std::array<std::optional<std::string>, 2> bounds;  // the fields' texts instead of "50" and "500"
    std::optional<std::uint32_t> seed;                 // the start seeds with it instead of a fresh seed
    bool paused = false;                               // the drawing waits for "Изведи числа"
};

// One preset as given: "kind" and "below", say. The page gives the names of its address, the
// desktop the names of its options.
using GivenPreset = std::pair<std::string, std::string>;

// The presets read from those given. A bad value (a language without a catalogue, an unknown kind,
// a bound that a pupil could not have typed, a seed that is not a whole number, a name given
// twice) leaves that preset at its default, and one line in the complaints says why, in the
// window's language (the host adds that the default stands); names that are no presets' are left
// alone. The wanted languages are the system's or the browser's, as windowLanguage takes them.
Presets readPresets(const std::vector<GivenPreset>& given, std::string_view wantedLanguages,
                    std::vector<std::string>& complaints);

// The window's language: the one that the presets ask for, else the first wanted one that has a
// catalogue (preferredLanguage).
const Language& windowLanguage(const Presets& presets, std::string_view wantedLanguages);

// What the host adds to a complaint: the preset keeps its default. Both faces say it.
// TRANSLATORS: ends a line on stderr (or the page's console) about a preset: %1 is what is wrong with it, as above.
inline constexpr Text kDefaultStands = translatable("Preset", "%1; остава стойността по подразбиране");

// The value as a complaint quotes it: its characters as they are, and as \xNN the bytes of a control
// character, of a quote or a backslash, and of what is not UTF-8, so that nothing a link or a
// command line brings can steer a terminal or a console.
std::string quoted(std::string_view value);

// The name-value pairs of an address's query ("?kind=between&lower=10"), decoded.
std::vector<GivenPreset> queryPairs(std::string_view query);

// The address's query with the window's set-up: the parameters of the page's host (a site's
// "?id=42"), which are not the page's own, as they stand and in their order, then the set-up's.
std::string withSetUp(std::string_view currentQuery, std::string_view setUpQuery);

// "below", "above", "between", "outside".
std::string_view kindName(IntervalKind kind);

// The query that gives the window's set-up back: the kind, the bound texts that a preset would
// take (a long number that a tick wrote back in its exponent form, where that is short enough),
// the seed given at the start, a paused start and the language, where one is given; every value
// encoded.
std::string presetsQuery(IntervalKind kind, const std::array<std::string, 2>& bounds, std::optional<std::uint32_t> seed,
                         bool paused, std::string_view language);

// Whether an address is one that another device can open: http: or https:, with a host.
bool isWebAddress(std::string_view address);

// The address that shares a set-up: the page's address with its host's own parameters and its
// fragment, and the set-up's query in place of the page's own presets.
std::string sharedAddress(std::string_view pageAddress, std::string_view setUpQuery);

}  // namespace vornalit

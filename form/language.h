#pragma once

#include "runtime/convert.h"
#include "runtime/text.h"

#include <algorithm>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace vornalit {

// A text that the catalogues translate, by its context and Bulgarian original. Every language
// shares one list of them, and its catalogue holds a translation for each, in the same order.
struct CatalogueKey {
    std::string_view context;
    std::string_view original;
};

// A language that the window can speak: Bulgarian, the original, whose catalogue is empty, or
// one of the translations in po/.
class Language {
public:
    // The decimal mark is found once, as the language is made: every tick writes numbers with it.
    // An empty translation stands for one that the catalogue lacks.
    constexpr Language(std::string_view code, std::span<const CatalogueKey> keys,
                       std::span<const std::string_view> translations)
        : code_(code),
          keys_(keys),
          translations_(translations),
          // TRANSLATORS: the mark between a number's whole part and its fraction: "," or ".".
          decimalMark_(translate(translatable("Decimal mark", ",")) == "." ? DecimalMark::Point : DecimalMark::Comma),
          // TRANSLATORS: the direction that your script runs in: "ltr", or "rtl" for one written from
          // right to left (Arabic, Hebrew, Persian), which mirrors the whole window.
          rightToLeft_(translate(translatable("Direction", "ltr")) == "rtl")
    {
    }

    // The code of its catalogue, as in po/LINGUAS: "bg", "en".
    std::string_view code() const noexcept { return code_; }
    // The text in this language; the original where the catalogue lacks it, and always for a
    // verbatim text.
    constexpr std::string_view translate(Text text) const
    {
        if (text.context.empty()) {
            return text.original;
        }
        const auto found = std::find_if(keys_.begin(), keys_.end(), [text](const CatalogueKey& key) {
            return key.context == text.context && key.original == text.original;
        });
        const auto index = static_cast<std::size_t>(found - keys_.begin());
        return index < translations_.size() && !translations_[index].empty() ? translations_[index] : text.original;
    }
    // The text in this language with its places %1 to %9 filled, in the order given: the places
    // stand where the language puts them.
    std::string filled(Text pattern, std::initializer_list<std::string_view> values) const;
    // The language's name in itself: "Български", "English".
    std::string_view ownName() const;
    DecimalMark decimalMark() const noexcept { return decimalMark_; }
    bool rightToLeft() const noexcept { return rightToLeft_; }

private:
    std::string_view code_;
    std::span<const CatalogueKey> keys_;
    std::span<const std::string_view> translations_;
    DecimalMark decimalMark_;
    bool rightToLeft_;
};

// Every language the window speaks: the original first, with an empty catalogue, then those of
// po/LINGUAS in its order. The build makes this list from the catalogues (catalogues.cpp).
std::span<const Language> languages();
const Language& originalLanguage();
// Every language's code, as a complaint or the command line's help lists them: "bg, de, en".
std::string languageCodes();

// The language's code as BCP 47 writes it, which a page's lang attribute takes: "pt-BR" for the
// catalogue that gettext names pt_BR.
std::string languageTag(const Language& language);

// The language that a wanted one names, nullptr where none has a catalogue. A wanted language is
// a code with or without its region and encoding ("en", "en-GB", "en_GB.UTF-8", "zh_CN"), as a
// system or a browser names its languages. Where no catalogue has it whole, its last parts are
// dropped one by one ("zh-CN-x" to "zh-CN" to "zh"), and then a catalogue of the same language
// for another region is taken ("pt" finds pt_BR).
const Language* languageFor(std::string_view wanted);

// The first of the wanted languages, in order and separated by commas ("en-GB,en,bg"), that has a
// catalogue. Where none has, English for those who named a language, and the original for those
// who named none ("C", "POSIX", nothing).
const Language& preferredLanguage(std::string_view wanted);

}  // namespace vornalit

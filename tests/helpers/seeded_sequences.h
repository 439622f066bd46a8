/*
 * Splits the table's text into one record per row, skipping empty lines and lines that start with
 * '#'.
 */
#pragma once

#include "seeded_sequences_table.h"

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

// One row of tests/helpers/seeded_sequences.txt: presets, and the first numbers that they draw.
struct SeededSequence {
    std::string kind;
    std::string first;
    std::string second;
    std::uint32_t seed = 0;
    std::vector<std::string> numbers;
};

inline std::vector<SeededSequence> seededSequences()
{
    std::vector<SeededSequence> sequences;
    std::istringstream lines(kSeededSequencesTable);
    for (std::string line; std::getline(lines, line);) {
        if (line.empty() || line.front() == '#') {
            continue;
        }
        // The first colon becomes a space, so that it sticks to no word when the row is split; a
        // row without one makes replace throw std::out_of_range.
        std::istringstream words(line.replace(line.find(':'), 1, " "));
        SeededSequence sequence;
        words >> sequence.kind >> sequence.first >> sequence.second >> sequence.seed;
        for (std::string number; words >> number;) {
            sequence.numbers.push_back(number);
        }
        sequences.push_back(sequence);
    }
    return sequences;
}

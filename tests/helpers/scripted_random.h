#pragma once

#include "runtime/random.h"

#include <cstddef>
#include <stdexcept>
#include <utility>
#include <vector>

// Gives the draws it was given, in order, and counts how many were taken.
class ScriptedRandom final : public vornalit::RandomSource {
public:
    explicit ScriptedRandom(std::vector<float> draws) : draws_(std::move(draws)) { }

    float next() override
    {
        if (taken_ == draws_.size()) {
            throw std::logic_error("more draws taken than scripted");
        }
        return draws_[taken_++];
    }

    std::size_t taken() const { return taken_; }

private:
    std::vector<float> draws_;
    std::size_t taken_ = 0;
};

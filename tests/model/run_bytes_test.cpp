#include "model/run_bytes.h"

#include <gtest/gtest.h>

#include <random>
#include <utility>
#include <vector>

namespace {

std::vector<std::uint8_t> Content(const RunBytes& bytes) {
    return {bytes.data(), bytes.data() + bytes.size()};
}

// Random appends, cuts, shrinks, reservations, vectors taken over and moves, checked against a
// vector after every step; lengths cross the inline size both ways so bytes move in and out of
// the object.
TEST(ModelRunBytes, KeepsTheSameBytesAsAVectorThroughEveryChange) {
    std::mt19937_64 engine(5);
    const auto draw = [&engine](std::size_t bound) {
        return static_cast<std::size_t>(engine() % bound);
    };
    RunBytes bytes;
    std::vector<std::uint8_t> reference;
    for (int step = 0; step < 3000; ++step) {
        switch (draw(7)) {
            case 0:
            case 1: {
                std::vector<std::uint8_t> more(draw(2 * RunBytes::kInline + 8));
                for (auto& byte : more) {
                    byte = static_cast<std::uint8_t>(engine());
                }
                bytes.Append(more.data(), more.size());
                reference.insert(reference.end(), more.begin(), more.end());
                break;
            }
            case 2: {
                const std::size_t keep = draw(reference.size() + 4);
                bytes.KeepFirst(keep);
                reference.resize(std::min(keep, reference.size()));
                break;
            }
            case 3:
                bytes.ShrinkToFit();
                break;
            case 4:
                bytes.Reserve(draw(4 * RunBytes::kInline));
                break;
            case 5: {
                // A run that takes a vector over, short enough to fit inside or not.
                std::vector<std::uint8_t> taken(draw(3 * RunBytes::kInline));
                for (auto& byte : taken) {
                    byte = static_cast<std::uint8_t>(engine());
                }
                reference = taken;
                bytes = RunBytes(std::move(taken));
                break;
            }
            default: {
                RunBytes moved(std::move(bytes));
                EXPECT_EQ(bytes.size(), 0u);
                bytes = std::move(moved);
                EXPECT_EQ(moved.size(), 0u);
                break;
            }
        }
        ASSERT_EQ(Content(bytes), reference) << "step " << step;
        if (reference.size() > 200) {
            bytes.KeepFirst(0);
            reference.clear();
        }
    }
}

// Moving over a run that holds heap bytes must free them (the sanitizer build reports a leak
// otherwise) and take the other's bytes whichever way they are held.
TEST(ModelRunBytes, MoveAssignmentReplacesInlineAndHeapBytes) {
    const std::vector<std::uint8_t> small = {1, 2, 3};
    const std::vector<std::uint8_t> large(3 * RunBytes::kInline, 9);
    for (const auto* source : {&small, &large}) {
        for (const auto* target : {&small, &large}) {
            // Heap bytes held both ways: in a block of the run's own, and in a vector taken over.
            RunBytes from(source->data(), source->size());
            RunBytes to{std::vector<std::uint8_t>(*target)};
            to = std::move(from);
            EXPECT_EQ(Content(to), *source);
            EXPECT_EQ(from.size(), 0u);
            from.Append(small.data(), small.size());
            EXPECT_EQ(Content(from), small);
        }
    }
}

}  // namespace

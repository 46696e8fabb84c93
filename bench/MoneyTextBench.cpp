#include "framework/BigInteger.h"
#include "framework/NumericsExtension.h"

#include <benchmark/benchmark.h>
#include <string>
#include <vector>

// Money text is rewritten on every balance change, every frame while coins
// count up. Target: at least 5 million FormatM calls per second on one core,
// over amounts of 1 to 120 digits.

namespace {

using Game::Utils::BigInteger;
using Scripts::Utils::NumericsExtension;

BigInteger AmountOfDigits(int digits) {
    std::string text;
    for (int i = 0; i < digits; ++i) {
        text.push_back(static_cast<char>('1' + (i * 7) % 9));
    }
    return *BigInteger::Parse(text);
}

void CountFormats(benchmark::State& state) {
    state.counters["formats_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// Every length from 1 to 120 digits in turn: the mix the target is about.
void FormatMAllLengths(benchmark::State& state) {
    std::vector<BigInteger> amounts;
    for (int digits = 1; digits <= 120; ++digits) {
        amounts.push_back(AmountOfDigits(digits));
    }
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(NumericsExtension::FormatM(amounts[next]));
        next = next + 1 == amounts.size() ? 0 : next + 1;
    }
    CountFormats(state);
}
BENCHMARK(FormatMAllLengths);

// One length at a time, to show where the cost grows.
void FormatMOfDigits(benchmark::State& state) {
    const BigInteger amount = AmountOfDigits(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(NumericsExtension::FormatM(amount));
    }
    CountFormats(state);
}
BENCHMARK(FormatMOfDigits)->Arg(1)->Arg(3)->Arg(6)->Arg(7)->Arg(20)->Arg(40)->Arg(60)->Arg(90)->Arg(120);

// Negative coins-per-second labels while the board is cleared.
void FormatMNegative(benchmark::State& state) {
    const BigInteger amount = -AmountOfDigits(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(NumericsExtension::FormatM(amount));
    }
    CountFormats(state);
}
BENCHMARK(FormatMNegative)->Arg(5)->Arg(60);

} // namespace

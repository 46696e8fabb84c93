#include "framework/BigInteger.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

using Game::Utils::BigInteger;

// Money values in the game run from a few digits to a few hundred; these cover
// the small fast path and the general one.
BigInteger ValueOfDigits(int digits) {
    return BigInteger::Pow10(static_cast<unsigned>(digits - 1)) * 7 + 12345;
}

void BM_ToDouble(benchmark::State& state) {
    const BigInteger value = ValueOfDigits(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(value.ToDouble());
    }
}
BENCHMARK(BM_ToDouble)->Arg(10)->Arg(30)->Arg(300);

void BM_NumberOfDigits(benchmark::State& state) {
    const BigInteger value = ValueOfDigits(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(value.NumberOfDigits());
    }
}
BENCHMARK(BM_NumberOfDigits)->Arg(10)->Arg(30)->Arg(300);

void BM_ParseAndPrint(benchmark::State& state) {
    const std::string text = ValueOfDigits(static_cast<int>(state.range(0))).ToString();
    for (auto _ : state) {
        benchmark::DoNotOptimize(BigInteger::Parse(text)->ToString());
    }
}
BENCHMARK(BM_ParseAndPrint)->Arg(10)->Arg(30)->Arg(300);

} // namespace

#include "framework/BigDecimal.h"
#include "framework/BigInteger.h"

#include <benchmark/benchmark.h>
#include <string>

// Each BigDecimal operation runs beside the big-integer work it stands on, with
// operands of the same size, so the output shows what the decimal layer
// (alignment, digit counts, normalisation, the result value) costs on top.
// Target: every BigDecimal line within 3x of its Raw line.

namespace {

using Game::Utils::BigInteger;
using Platform::Utils::BigDecimal;

// A mantissa of `digits` significant digits with no trailing zero, varied by
// `seed` so the two operands differ.
BigInteger Mantissa(int digits, int seed) {
    std::string text;
    for (int i = 0; i < digits; ++i) {
        text.push_back(static_cast<char>('1' + (i * 7 + seed) % 9));
    }
    return *BigInteger::Parse(text);
}

// Two rates with half their digits after the point and exponents three apart,
// as when per-building rates of different sizes are summed.
struct Operands {
    explicit Operands(int digits)
        : A(Mantissa(digits, 1)), B(Mantissa(digits, 4)), X(A, -digits / 2), Y(B, -digits / 2 - 3) {}
    BigInteger A;
    BigInteger B;
    BigDecimal X;
    BigDecimal Y;
};

void CountOps(benchmark::State& state) {
    state.counters["ops_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void DecimalAdd(benchmark::State& state) {
    const Operands o(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(o.X + o.Y);
    }
    CountOps(state);
}

void RawAdd(benchmark::State& state) {
    const Operands o(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(o.A + o.B);
    }
    CountOps(state);
}

void DecimalMultiply(benchmark::State& state) {
    const Operands o(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(o.X * o.Y);
    }
    CountOps(state);
}

void RawMultiply(benchmark::State& state) {
    const Operands o(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(o.A * o.B);
    }
    CountOps(state);
}

void DecimalDivide(benchmark::State& state) {
    const Operands o(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(o.X / o.Y);
    }
    CountOps(state);
}

// The integer division that yields the same 50-digit quotient, its dividend
// already scaled: the decimal division also counts digits and scales.
void RawDivide(benchmark::State& state) {
    const Operands o(static_cast<int>(state.range(0)));
    const BigInteger scaled = o.A * BigInteger::Pow10(BigDecimal::Precision);
    for (auto _ : state) {
        benchmark::DoNotOptimize(scaled / o.B);
    }
    CountOps(state);
}

void DecimalFloorBigInteger(benchmark::State& state) {
    const Operands o(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(o.X.FloorBigInteger());
    }
    CountOps(state);
}

// Cutting the fraction off the same mantissa, with the power of ten ready.
void RawFloorBigInteger(benchmark::State& state) {
    const Operands o(static_cast<int>(state.range(0)));
    const BigInteger power = BigInteger::Pow10(static_cast<unsigned>(-o.X.Exponent()));
    for (auto _ : state) {
        benchmark::DoNotOptimize(o.A / power);
    }
    CountOps(state);
}

// Registered pairwise, so each decimal line sits right above its raw line.
const bool gRegistered = [] {
    struct Pair {
        const char* Name;
        void (*Decimal)(benchmark::State&);
        void (*Raw)(benchmark::State&);
    };
    const Pair pairs[] = {
        {"Add", DecimalAdd, RawAdd},
        {"Multiply", DecimalMultiply, RawMultiply},
        {"Divide", DecimalDivide, RawDivide},
        {"FloorBigInteger", DecimalFloorBigInteger, RawFloorBigInteger},
    };
    for (const Pair& pair : pairs) {
        for (const int digits : {20, 40, 60}) {
            benchmark::RegisterBenchmark((std::string("BigDecimal/") + pair.Name).c_str(), pair.Decimal)
                ->Arg(digits);
            benchmark::RegisterBenchmark((std::string("Raw/") + pair.Name).c_str(), pair.Raw)->Arg(digits);
        }
    }
    return true;
}();

} // namespace

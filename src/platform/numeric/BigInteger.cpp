/*
 * Does arbitrary-precision arithmetic by keeping a GMP integer header in the raw bytes of each
 * BigInteger. Every constructor sets that header up and the destructor clears it; in between, the
 * Z helpers give typed access to it for the GMP calls. The limbs themselves live on GMP's heap.
 * Conditions that GMP leaves undefined or answers with a fault, such as a non-finite double or a
 * zero divisor, are checked first and become C++ exceptions.
 */
#include "platform/numeric/BigInteger.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <ostream>
#include <stdexcept>

#include <gmp.h>

namespace tobrins::platform::numeric {

// Sits outside the unnamed namespace because the header names it as a friend; a struct inside
// would be another type, without access to storage_.
struct BigIntegerAccess {
    static mpz_ptr Get(BigInteger& value) noexcept { return reinterpret_cast<mpz_ptr>(value.storage_); }
    static mpz_srcptr Get(const BigInteger& value) noexcept {
        return reinterpret_cast<mpz_srcptr>(value.storage_);
    }
    static constexpr std::size_t kStorageSize = sizeof(BigInteger::storage_);
    static constexpr std::size_t kStorageAlign = alignof(BigInteger);
};

namespace {

// storage_ is sized by hand in the header, so a GMP header that outgrew it or needed stricter
// alignment must stop the build rather than overwrite its neighbours.
static_assert(sizeof(__mpz_struct) <= BigIntegerAccess::kStorageSize);
static_assert(alignof(__mpz_struct) <= BigIntegerAccess::kStorageAlign);
// GMP's signed/unsigned entry points take long; 64-bit values must fit them whole.
static_assert(sizeof(long) == sizeof(long long));
static_assert(sizeof(int) == sizeof(std::int32_t));

mpz_ptr Z(BigInteger& value) noexcept {
    return BigIntegerAccess::Get(value);
}
mpz_srcptr Z(const BigInteger& value) noexcept {
    return BigIntegerAccess::Get(value);
}

int Normalize(int comparison) noexcept {
    return (comparison > 0) - (comparison < 0);
}

bool IsAsciiSpace(char c) noexcept {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// GMP raises an arithmetic fault for a zero divisor instead of throwing, so each division calls
// this first, before an operand or the remainder is changed.
void RequireNonZeroDivisor(const BigInteger& divisor) {
    if (divisor.IsZero()) {
        throw std::domain_error("BigInteger: division by zero");
    }
}

}  // namespace

BigInteger::BigInteger() noexcept {
    mpz_init(Z(*this));
}

void BigInteger::InitSigned(long long value) noexcept {
    mpz_init_set_si(Z(*this), static_cast<long>(value));
}

void BigInteger::InitUnsigned(unsigned long long value) noexcept {
    mpz_init_set_ui(Z(*this), static_cast<unsigned long>(value));
}

BigInteger::BigInteger(const BigInteger& other) {
    mpz_init_set(Z(*this), Z(other));
}

// Taking over the limbs leaves the source as a fresh zero; mpz_init does not allocate.
BigInteger::BigInteger(BigInteger&& other) noexcept {
    // Copying the header copies the pointer to the limbs, so both objects hold them until mpz_init
    // resets the source; without that reset both destructors would free them.
    std::memcpy(storage_, other.storage_, sizeof(storage_));
    mpz_init(Z(other));
}

BigInteger& BigInteger::operator=(const BigInteger& other) {
    mpz_set(Z(*this), Z(other));
    return *this;
}

BigInteger& BigInteger::operator=(BigInteger&& other) noexcept {
    // Moving onto itself must do nothing: mpz_clear would free the very limbs that the header
    // still points to.
    if (this != &other) {
        mpz_clear(Z(*this));
        std::memcpy(storage_, other.storage_, sizeof(storage_));
        mpz_init(Z(other));
    }
    return *this;
}

BigInteger::~BigInteger() {
    mpz_clear(Z(*this));
}

// Narrows the view step by step: outer whitespace, then at most one sign, then digits only. " -42
// " becomes "42" with negative set, "+" ends up empty and gives nullopt, and "--5" fails on its
// second sign.
std::optional<BigInteger> BigInteger::TryParse(std::string_view text) {
    while (!text.empty() && IsAsciiSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsAsciiSpace(text.back())) {
        text.remove_suffix(1);
    }
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) {
        return std::nullopt;
    }
    // mpz_set_str would skip whitespace inside the number, so "1 000" has to be turned away here.
    // The check also rules out an embedded null character, at which c_str() would seem to end.
    for (char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
    }
    // mpz_set_str needs a terminated string.
    const std::string digits{text};
    BigInteger result;
    if (mpz_set_str(Z(result), digits.c_str(), 10) != 0) {
        return std::nullopt;
    }
    // "-0" gives plain zero, as GMP has no negative zero.
    if (negative) {
        mpz_neg(Z(result), Z(result));
    }
    return result;
}

BigInteger BigInteger::Parse(std::string_view text) {
    auto parsed = TryParse(text);
    if (!parsed) {
        throw std::invalid_argument("BigInteger: not a decimal integer: \"" + std::string{text} + "\"");
    }
    return std::move(*parsed);
}

std::string BigInteger::ToString() const {
    // Room for every digit, the sign and the terminator; the digit estimate may be one too many.
    std::string text(mpz_sizeinbase(Z(*this), 10) + 2, '\0');
    mpz_get_str(text.data(), 10, Z(*this));
    text.resize(std::strlen(text.c_str()));
    return text;
}

namespace {
// Two limbs at once; the compiler's own type, which the language standard does not name.
__extension__ typedef unsigned __int128 Uint128;
}  // namespace

// Picks one of three routes: std::to_chars for values that fit a signed 64-bit integer, chunks of
// 19 digits for up to two limbs, GMP's conversion for the rest. Text already in out stays in
// front.
void BigInteger::AppendTo(std::string& out) const {
    mpz_srcptr z = Z(*this);
    if (mpz_fits_slong_p(z) != 0) {
        char digits[24];
        const auto result = std::to_chars(digits, digits + sizeof digits, mpz_get_si(z));
        out.append(digits, result.ptr);
        return;
    }
    // Amounts rarely pass two limbs; their digits come from 19 at a time, which spares GMP's
    // general conversion and its scratch memory.
    if (GMP_NUMB_BITS == 64 && mpz_size(z) <= 2) {
        Uint128 magnitude = mpz_getlimbn(z, 0);
        if (mpz_size(z) == 2) {
            magnitude |= static_cast<Uint128>(mpz_getlimbn(z, 1)) << 64;
        }
        constexpr std::uint64_t Chunk = 10'000'000'000'000'000'000u;
        // Least significant chunk first; 2^128 has 39 digits, three chunks.
        std::uint64_t chunks[3];
        int count = 0;
        do {
            chunks[count++] = static_cast<std::uint64_t>(magnitude % Chunk);
            magnitude /= Chunk;
        } while (magnitude != 0);
        if (mpz_sgn(z) < 0) {
            out += '-';
        }
        char digits[24];
        auto result = std::to_chars(digits, digits + sizeof digits, chunks[count - 1]);
        out.append(digits, result.ptr);
        // Every chunk after the leading one is padded to 19 digits, or its leading zeros would
        // vanish: 10^19 + 5 splits into 1 and 5 and must print as 1, eighteen zeros and 5.
        for (int index = count - 2; index >= 0; --index) {
            result = std::to_chars(digits, digits + sizeof digits, chunks[index]);
            out.append(19 - static_cast<std::size_t>(result.ptr - digits), '0');
            out.append(digits, result.ptr);
        }
        return;
    }
    const std::size_t start = out.size();
    out.resize(start + mpz_sizeinbase(z, 10) + 2);
    mpz_get_str(out.data() + start, 10, z);
    out.resize(start + std::strlen(out.data() + start));
}

BigInteger BigInteger::FromDouble(double value) {
    if (!std::isfinite(value)) {
        throw std::invalid_argument("BigInteger: cannot convert a non-finite double");
    }
    BigInteger result;
    mpz_set_d(Z(result), value);  // truncates toward zero
    return result;
}

bool BigInteger::FitsInt32() const noexcept {
    return mpz_fits_sint_p(Z(*this)) != 0;
}

bool BigInteger::FitsInt64() const noexcept {
    return mpz_fits_slong_p(Z(*this)) != 0;
}

std::int32_t BigInteger::ToInt32() const {
    // Out of range, mpz_get_si would quietly return only the low bits, so the check has to come
    // first.
    if (!FitsInt32()) {
        throw std::overflow_error("BigInteger: " + ToString() + " does not fit a 32-bit integer");
    }
    return static_cast<std::int32_t>(mpz_get_si(Z(*this)));
}

std::int64_t BigInteger::ToInt64() const {
    if (!FitsInt64()) {
        throw std::overflow_error("BigInteger: " + ToString() + " does not fit a 64-bit integer");
    }
    return static_cast<std::int64_t>(mpz_get_si(Z(*this)));
}

// mpz_get_d truncates and leaves huge values to the platform, so values wider than a double's
// mantissa are rounded here: to nearest, ties to even, beyond the range to infinity.
double BigInteger::ToDouble() const noexcept {
    constexpr int kMantissaBits = std::numeric_limits<double>::digits;  // 53
    const std::size_t bits = mpz_sizeinbase(Z(*this), 2);
    // Up to 53 bits every integer is exact in a double, so nothing needs rounding.
    if (IsZero() || bits <= static_cast<std::size_t>(kMantissaBits)) {
        return mpz_get_d(Z(*this));
    }
    const double sign = Sign() < 0 ? -1.0 : 1.0;
    // A value of 1025 bits or more is at least 2^1024, past the largest finite double.
    if (bits > static_cast<std::size_t>(std::numeric_limits<double>::max_exponent)) {
        return sign * std::numeric_limits<double>::infinity();
    }
    // Keep one bit beyond the mantissa to decide the rounding, and note whether anything
    // below that bit is set.
    const mp_bitcnt_t shift = bits - (kMantissaBits + 1);
    mpz_t magnitude;
    mpz_init(magnitude);
    mpz_abs(magnitude, Z(*this));
    // True when the lowest set bit lies below the part that is kept, that is, when the shift drops
    // something other than zeros. It has to be read before the shift discards those bits.
    const bool sticky = mpz_scan1(magnitude, 0) < shift;
    mpz_tdiv_q_2exp(magnitude, magnitude, shift);
    std::uint64_t top = mpz_get_ui(magnitude);
    mpz_clear(magnitude);
    const bool half = (top & 1U) != 0;
    top >>= 1;
    // An exact tie goes up only from an odd value. 2^53 + 1 leaves top = 2^52 with half set and
    // sticky clear, stays there and gives 2^53; 2^53 + 3 leaves top = 2^52 + 1, goes up and gives
    // 2^53 + 4.
    if (half && (sticky || (top & 1U) != 0)) {
        ++top;  // may reach 2^53, still exact
    }
    // bits <= max_exponent, so the result is at most 2^1024 rounded: ldexp gives infinity there.
    return sign * std::ldexp(static_cast<double>(top), static_cast<int>(shift + 1));
}

int BigInteger::Sign() const noexcept {
    return mpz_sgn(Z(*this));
}

bool BigInteger::IsZero() const noexcept {
    return mpz_sgn(Z(*this)) == 0;
}

bool BigInteger::IsOne() const noexcept {
    return mpz_cmp_ui(Z(*this), 1) == 0;
}

bool BigInteger::IsEven() const noexcept {
    return mpz_even_p(Z(*this)) != 0;
}

std::size_t BigInteger::DigitCount() const {
    if (IsZero()) {
        return 1;
    }
    // The library's estimate is exact or one too many; compare with the power of ten to tell.
    const std::size_t estimate = mpz_sizeinbase(Z(*this), 10);
    if (estimate == 1) {
        return 1;
    }
    mpz_t power;
    mpz_init(power);
    mpz_ui_pow_ui(power, 10, estimate - 1);
    // With an estimate of 3 the power is 100: 99 lies below it and has 2 digits, 100 does not and
    // has 3. mpz_cmpabs keeps the sign out of it.
    const bool below = mpz_cmpabs(Z(*this), power) < 0;
    mpz_clear(power);
    return below ? estimate - 1 : estimate;
}

BigInteger BigInteger::Abs(const BigInteger& value) {
    BigInteger result;
    mpz_abs(Z(result), Z(value));
    return result;
}

BigInteger BigInteger::Pow(const BigInteger& base, int exponent) {
    if (exponent < 0) {
        throw std::out_of_range("BigInteger: negative exponent " + std::to_string(exponent));
    }
    // The power has more than (bits - 1) * exponent bits; 0, 1 and -1 never grow, and the first
    // power is the base itself.
    const std::size_t baseBits = mpz_sizeinbase(Z(base), 2);
    // Dividing the limit, instead of multiplying the bits, cannot overflow. For 3 to the power
    // 1000000000, baseBits is 2 and 1048576 / 1000000000 is 0, so 1 > 0 refuses it.
    if (exponent > 1 && baseBits > 1 && baseBits - 1 > MaxPowBits / static_cast<std::size_t>(exponent)) {
        throw std::length_error("BigInteger: a power of a " + std::to_string(baseBits) + "-bit number to " +
                                std::to_string(exponent) + " has more than " + std::to_string(MaxPowBits) +
                                " bits");
    }
    BigInteger result;
    mpz_pow_ui(Z(result), Z(base), static_cast<unsigned long>(exponent));
    return result;
}

BigInteger BigInteger::Min(const BigInteger& left, const BigInteger& right) {
    return Compare(right, left) < 0 ? right : left;
}

BigInteger BigInteger::Max(const BigInteger& left, const BigInteger& right) {
    return Compare(right, left) > 0 ? right : left;
}

int BigInteger::Compare(const BigInteger& left, const BigInteger& right) noexcept {
    return Normalize(mpz_cmp(Z(left), Z(right)));
}

int BigInteger::CompareSigned(long long value) const noexcept {
    return Normalize(mpz_cmp_si(Z(*this), static_cast<long>(value)));
}

int BigInteger::CompareUnsigned(unsigned long long value) const noexcept {
    return Normalize(mpz_cmp_ui(Z(*this), static_cast<unsigned long>(value)));
}

BigInteger BigInteger::DivRem(const BigInteger& dividend, const BigInteger& divisor, BigInteger& remainder) {
    RequireNonZeroDivisor(divisor);
    BigInteger quotient;
    // The caller may pass the dividend or the divisor itself as the remainder; the result then
    // goes to a separate value, and that input is replaced only once the division is done.
    if (&remainder == &dividend || &remainder == &divisor) {
        BigInteger rest;
        mpz_tdiv_qr(Z(quotient), Z(rest), Z(dividend), Z(divisor));
        remainder = std::move(rest);
    } else {
        mpz_tdiv_qr(Z(quotient), Z(remainder), Z(dividend), Z(divisor));
    }
    return quotient;
}

// GMP lets the result and the operands be the same variable, so x += x needs no temporary; the
// same holds for the compound operators below.
BigInteger& BigInteger::operator+=(const BigInteger& other) {
    mpz_add(Z(*this), Z(*this), Z(other));
    return *this;
}

BigInteger& BigInteger::operator-=(const BigInteger& other) {
    mpz_sub(Z(*this), Z(*this), Z(other));
    return *this;
}

BigInteger& BigInteger::operator*=(const BigInteger& other) {
    mpz_mul(Z(*this), Z(*this), Z(other));
    return *this;
}

BigInteger& BigInteger::operator/=(const BigInteger& other) {
    RequireNonZeroDivisor(other);
    mpz_tdiv_q(Z(*this), Z(*this), Z(other));
    return *this;
}

BigInteger& BigInteger::operator%=(const BigInteger& other) {
    RequireNonZeroDivisor(other);
    mpz_tdiv_r(Z(*this), Z(*this), Z(other));
    return *this;
}

BigInteger& BigInteger::operator++() {
    mpz_add_ui(Z(*this), Z(*this), 1);
    return *this;
}

BigInteger& BigInteger::operator--() {
    mpz_sub_ui(Z(*this), Z(*this), 1);
    return *this;
}

BigInteger BigInteger::operator++(int) {
    BigInteger previous{*this};
    ++*this;
    return previous;
}

BigInteger BigInteger::operator--(int) {
    BigInteger previous{*this};
    --*this;
    return previous;
}

BigInteger BigInteger::operator-() const {
    BigInteger result;
    mpz_neg(Z(result), Z(*this));
    return result;
}

std::ostream& operator<<(std::ostream& out, const BigInteger& value) {
    return out << value.ToString();
}

std::size_t BigInteger::Hash() const noexcept {
    // Equal values share one normalised limb sequence, so hashing the limbs and the sign suffices.
    std::uint64_t hash = 1469598103934665603ULL;
    const auto mix = [&hash](std::uint64_t word) {
        hash ^= word;
        hash *= 1099511628211ULL;
        hash ^= hash >> 29;
    };
    // Limbs hold only the magnitude, so without the sign 5 and -5 would collide. Zero has no limbs
    // and is hashed by its sign alone.
    mix(static_cast<std::uint64_t>(static_cast<std::int64_t>(Sign())));
    const std::size_t limbs = mpz_size(Z(*this));
    for (std::size_t i = 0; i < limbs; ++i) {
        mix(static_cast<std::uint64_t>(mpz_getlimbn(Z(*this), static_cast<mp_size_t>(i))));
    }
    return static_cast<std::size_t>(hash);
}

}  // namespace tobrins::platform::numeric

/*
 * Compresses and inflates whole in-memory gzip streams with zlib. Each call owns its z_stream
 * through a small guard object, so zlib's state is released on every return and throw. Both
 * directions run a loop that offers zlib the unused tail of the output string, recomputes how much
 * was produced, and grows the string when it is full. The string is cut to the produced length at
 * the end.
 */
#include "platform/codec/Gzip.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <string>

#include <zlib.h>

#include "platform/codec/CodecError.h"

namespace tobrins::platform::codec {
namespace {

// windowBits above 15 selects the gzip wrapper in both directions.
constexpr int kGzipWindowBits = 15 + 16;
// zlib's own default level, spelled out because deflateInit2 has no default for it.
constexpr int kMemoryLevel = 8;
constexpr std::size_t kInflateChunk = 64 * 1024;

Bytef* InputPointer(std::string_view bytes) {
    // zlib's input pointer is not const-qualified but is never written through.
    return reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
}

// Must run before the size is cast to zlib's 32-bit avail_in: 4294967295 bytes still fit, while
// 4294967296 would wrap to 0 and look like empty input.
void RequireZlibSize(std::string_view bytes, const char* operation) {
    if (bytes.size() > UINT_MAX) {
        throw CodecError(std::string{"gzip: "} + operation + " input of 4 GiB or more is not supported");
    }
}

// zlib leaves msg null for some failures, so the numeric code is the fallback, for example "zlib
// error -4" when memory runs out.
std::string ZlibMessage(const z_stream& stream, int code) {
    if (stream.msg != nullptr) {
        return stream.msg;
    }
    return "zlib error " + std::to_string(code);
}

// Pairs inflateInit2 with inflateEnd. If the constructor throws, the destructor does not run, so
// only an initialised stream is ended.
class InflateStream {
public:
    InflateStream() {
        const int code = inflateInit2(&stream_, kGzipWindowBits);
        if (code != Z_OK) {
            throw CodecError("gzip: cannot start decompression: " + ZlibMessage(stream_, code));
        }
    }
    ~InflateStream() { inflateEnd(&stream_); }
    // A copy would share zlib's internal state, and both destructors would then try to release it.
    InflateStream(const InflateStream&) = delete;
    InflateStream& operator=(const InflateStream&) = delete;

    z_stream& Get() { return stream_; }

private:
    // Zeroed before the init call, which reads the allocator fields (null selects zlib's own
    // allocator) and the input fields.
    z_stream stream_{};
};

// The compression counterpart of InflateStream, with the same ownership rules.
class DeflateStream {
public:
    DeflateStream() {
        const int code = deflateInit2(&stream_, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits,
                                      kMemoryLevel, Z_DEFAULT_STRATEGY);
        if (code != Z_OK) {
            throw CodecError("gzip: cannot start compression: " + ZlibMessage(stream_, code));
        }
    }
    ~DeflateStream() { deflateEnd(&stream_); }
    DeflateStream(const DeflateStream&) = delete;
    DeflateStream& operator=(const DeflateStream&) = delete;

    z_stream& Get() { return stream_; }

private:
    z_stream stream_{};
};

}  // namespace

std::string Gzip::Compress(std::string_view bytes) {
    RequireZlibSize(bytes, "compression");
    DeflateStream deflater;
    z_stream& stream = deflater.Get();
    stream.next_in = InputPointer(bytes);
    stream.avail_in = static_cast<uInt>(bytes.size());

    // The bound is enough for one Z_FINISH call; the loop only guards against a zlib that
    // disagrees with its own bound.
    std::string output(deflateBound(&stream, static_cast<uLong>(bytes.size())), '\0');
    std::size_t produced = 0;
    while (true) {
        if (produced == output.size()) {
            output.resize(output.size() * 2);
        }
        stream.next_out = reinterpret_cast<Bytef*>(output.data() + produced);
        stream.avail_out = static_cast<uInt>(output.size() - produced);
        const int code = deflate(&stream, Z_FINISH);
        produced = output.size() - stream.avail_out;
        if (code == Z_STREAM_END) {
            break;
        }
        // Under Z_FINISH both codes mean that output space ran out before the gzip trailer was
        // written, so the loop goes round with a larger buffer.
        if (code != Z_OK && code != Z_BUF_ERROR) {
            throw CodecError("gzip: compression failed: " + ZlibMessage(stream, code));
        }
    }
    output.resize(produced);
    return output;
}

std::optional<std::string> Gzip::TryDecompress(std::string_view gzip, std::size_t maxOutputBytes) {
    // Only CodecError becomes nullopt; running out of memory while the output grows still reaches
    // the caller as an exception.
    try {
        return Decompress(gzip, maxOutputBytes);
    } catch (const CodecError&) {
        return std::nullopt;
    }
}

std::string Gzip::Decompress(std::string_view gzip, std::size_t maxOutputBytes) {
    if (gzip.empty()) {
        return {};
    }
    RequireZlibSize(gzip, "decompression");
    InflateStream inflater;
    z_stream& stream = inflater.Get();
    stream.next_in = InputPointer(gzip);
    stream.avail_in = static_cast<uInt>(gzip.size());

    std::string output;
    std::size_t produced = 0;
    while (true) {
        if (produced == output.size()) {
            // One byte past the limit tells a stream that ends exactly there from a longer one.
            if (produced > maxOutputBytes) {
                throw CodecError("gzip: the stream inflates to more than " + std::to_string(maxOutputBytes) +
                                 " bytes");
            }
            // With a limit of 100 the buffer stops at 101 bytes: a 100-byte result ends with room
            // to spare, while a filled 101st byte proves the limit is passed. At SIZE_MAX adding
            // one would wrap to 0, so it is left out.
            const std::size_t past = maxOutputBytes < SIZE_MAX ? maxOutputBytes + 1 : maxOutputBytes;
            output.resize(std::min(output.size() + kInflateChunk, past));
        }
        stream.next_out = reinterpret_cast<Bytef*>(output.data() + produced);
        // The cast cannot lose bits, because the buffer grows by at most kInflateChunk and only
        // when it is full. There is also at least one free byte for each inflate call.
        stream.avail_out = static_cast<uInt>(output.size() - produced);
        const int code = inflate(&stream, Z_NO_FLUSH);
        produced = output.size() - stream.avail_out;
        if (code == Z_STREAM_END) {
            if (stream.avail_in == 0) {
                break;
            }
            // Another member follows; whatever is not a gzip header fails on the next call.
            inflateReset(&stream);
            continue;
        }
        if (code == Z_OK) {
            continue;
        }
        // Input that stops mid-member first returns Z_OK with its last bytes used up; the next
        // call can make no progress and lands here.
        if (code == Z_BUF_ERROR && stream.avail_in == 0) {
            throw CodecError("gzip: the stream is truncated");
        }
        if (code == Z_BUF_ERROR) {
            continue;  // output full; the loop grows it
        }
        throw CodecError("gzip: not a valid gzip stream: " + ZlibMessage(stream, code));
    }
    // Catches a stream that ends exactly on the extra byte, since it leaves the loop before the
    // check at the top runs again.
    if (produced > maxOutputBytes) {
        throw CodecError("gzip: the stream inflates to more than " + std::to_string(maxOutputBytes) +
                         " bytes");
    }
    output.resize(produced);
    return output;
}

}  // namespace tobrins::platform::codec

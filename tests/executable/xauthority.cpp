#include "tests/executable/xauthority.h"

#include <cstdint>
#include <fstream>
#include <random>
#include <stdexcept>

namespace lomvera::executable {

namespace {

// The family that matches any address; with an empty display number it matches every display.
constexpr std::uint16_t kFamilyWild = 0xffff;

void WriteNumber(std::ofstream& out, std::uint16_t number) {
    out.put(static_cast<char>(number >> 8));
    out.put(static_cast<char>(number & 0xff));
}

// Every field of an entry is a 16-bit big-endian length and that many bytes.
void WriteField(std::ofstream& out, const std::string& bytes) {
    WriteNumber(out, static_cast<std::uint16_t>(bytes.size()));
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

} // namespace

std::string RandomCookie() {
    std::random_device random;
    std::string cookie(16, '\0');
    for (char& byte : cookie)
        byte = static_cast<char>(random() & 0xff);
    return cookie;
}

void WriteXauthority(const std::string& path, const std::string& cookie) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    WriteNumber(out, kFamilyWild);
    WriteField(out, ""); // address
    WriteField(out, ""); // display number
    WriteField(out, "MIT-MAGIC-COOKIE-1");
    WriteField(out, cookie);
    out.close();
    if (!out)
        throw std::runtime_error("cannot write the Xauthority file " + path);
}

} // namespace lomvera::executable

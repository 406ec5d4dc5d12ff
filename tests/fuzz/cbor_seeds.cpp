// cbor_seeds OUT FILE...: writes each JSON file that reads as a value into
// OUT as CBOR, the form of the stored files, to seed their fuzzer.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "platform/json.hpp"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: cbor_seeds OUT FILE...\n";
    return 2;
  }
  std::filesystem::path out = argv[1];
  std::filesystem::create_directories(out);
  for (int i = 2; i < argc; ++i) {
    std::ifstream in(argv[i], std::ios::binary);
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    auto value = platform::parseJsonText(text);
    if (!value) continue;
    std::vector<uint8_t> bytes = platform::toCbor(*value);
    std::ofstream(out / (std::to_string(i - 1) + ".cbor"), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  return 0;
}

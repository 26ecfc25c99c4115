// Replays a fuzz target's corpus under the ordinary test build, so every CI run checks that the
// parsers still survive the inputs the fuzzers found interesting, plus a fixed set of mutations of
// them. Usage: <target>_replay CORPUS_DIR_OR_FILE...
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

// With KELTO_FUZZ_LAST=path set, every input is written there before it runs, so the one that
// crashed can be taken to the fuzzer or a debugger.
void Run(const std::string& input) {
  if (const char* last = std::getenv("KELTO_FUZZ_LAST"))
    std::ofstream(last, std::ios::binary) << input;
  LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> corpus;
  for (int i = 1; i < argc; ++i) {
    auto add = [&corpus](const std::filesystem::path& file) {
      std::ifstream in(file, std::ios::binary);
      corpus.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    std::error_code ec;
    if (std::filesystem::is_regular_file(argv[i], ec)) {
      add(argv[i]);
      continue;
    }
    for (const auto& entry : std::filesystem::recursive_directory_iterator(argv[i], ec))
      if (entry.is_regular_file()) add(entry.path());
  }
  corpus.emplace_back();
  for (const std::string& input : corpus) Run(input);

  // Deterministic mutations: truncations, byte flips, insertions of bytes that parsers split on.
  std::mt19937 rng(12345);
  const char specials[] = {';',  ':',  '|',    ',',    '-', '=', '\r',
                           '\n', '\0', '\xB5', '\xFF', '<', '>'};
  int runs = 0;
  for (int round = 0; round < 3000; ++round) {
    std::string input = corpus[rng() % corpus.size()];
    int edits = 1 + static_cast<int>(rng() % 4);
    for (int e = 0; e < edits; ++e) {
      std::size_t pos = input.empty() ? 0 : rng() % (input.size() + 1);
      switch (rng() % 4) {
        case 0:
          input.resize(pos);
          break;
        case 1:
          if (pos < input.size()) input[pos] = static_cast<char>(rng());
          break;
        case 2:
          input.insert(pos, 1, specials[rng() % sizeof specials]);
          break;
        case 3:
          input.insert(pos, input.substr(0, rng() % (input.size() + 1)));
          break;
      }
    }
    Run(input);
    ++runs;
  }
  std::printf("replayed %zu corpus inputs and %d mutations\n", corpus.size(), runs);
  return 0;
}

// vortalis-art: writes an art manifest in its pre-parsed form.
//
//   vortalis-art --in art.json --out art.bin --name NAME [--pictures FOLDER]
//
// The manifest is parsed and checked as the runtime would parse it; an error
// fails, naming NAME (the name the embedded art goes by) and the place. The
// pictures its symbols name are read from FOLDER (the package's art folder)
// into the output; a missing or unreadable one fails, naming its file.
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "platform/art.hpp"

int main(int argc, char** argv) {
  std::string in, out, name, pictures;
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string flag = argv[i];
    if (flag == "--in") in = argv[i + 1];
    else if (flag == "--out") out = argv[i + 1];
    else if (flag == "--name") name = argv[i + 1];
    else if (flag == "--pictures") pictures = argv[i + 1];
  }
  if (in.empty() || out.empty() || argc % 2 == 0) {
    std::cerr << "usage: vortalis-art --in art.json --out art.bin [--name NAME] [--pictures FOLDER]\n";
    return 2;
  }
  if (name.empty()) name = in;
  std::ifstream file(in, std::ios::binary);
  if (!file) {
    std::cerr << "vortalis-art: cannot read " << in << "\n";
    return 1;
  }
  std::ostringstream text;
  text << file.rdbuf();
  std::string bytes;
  try {
    platform::ArtManifest art = platform::parseArtManifest(text.str(), name);
    platform::loadPictures(art, pictures);
    bytes = platform::writePreparsedArt(art);
  } catch (const platform::ArtError& e) {
    std::cerr << "vortalis-art: " << e.what() << "\n";
    return 1;
  }
  std::ofstream dest(out, std::ios::binary | std::ios::trunc);
  if (!(dest << bytes) || !dest.flush()) {
    std::cerr << "vortalis-art: cannot write " << out << "\n";
    return 1;
  }
  return 0;
}

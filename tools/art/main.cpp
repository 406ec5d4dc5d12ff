// vortalis-art: writes an art manifest in its pre-parsed form.
//
//   vortalis-art --in art.json --out art.bin --name NAME [--pictures FOLDER]
//
// The manifest is parsed and checked as the runtime would parse it; an error
// fails, naming NAME (the name the embedded art goes by) and the place. The
// pictures its symbols name are read from FOLDER (the package's art folder)
// into the output; a missing or unreadable one fails, naming its file. Each
// SVG picture is also drawn small into the output (Picture::raster), for the
// layout check to read its colours from without drawing it.
#include <SDL.h>
#include <SDL_image.h>
#include <zlib.h>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "platform/art.hpp"

namespace {

// The long side of a picture drawn for the layout check, in pixels: about
// the size pictures are drawn at on the stage, small in the package.
constexpr int kRasterSide = 64;

// The picture drawn kRasterSide pixels on its long side, in Picture::raster's
// form; empty when it cannot be drawn.
std::string drawSmall(const platform::Picture& p) {
  if (!p.svg()) return {};
  auto draw = [&](int w, int h) -> SDL_Surface* {
    SDL_RWops* src = SDL_RWFromConstMem(p.bytes.data(), static_cast<int>(p.bytes.size()));
    if (!src) return nullptr;
    SDL_Surface* s = IMG_LoadSizedSVG_RW(src, w, h);
    SDL_RWclose(src);
    return s;
  };
  SDL_Surface* raw = draw(kRasterSide, 0);
  if (raw && raw->h > kRasterSide) {
    SDL_FreeSurface(raw);
    raw = draw(0, kRasterSide);
  }
  if (!raw) return {};
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(raw);
  if (!argb || argb->w > 0xFFFF || argb->h > 0xFFFF) {
    SDL_FreeSurface(argb);
    return {};
  }
  std::string pixels;
  for (int y = 0; y < argb->h; ++y)
    pixels.append(static_cast<const char*>(argb->pixels) + static_cast<std::ptrdiff_t>(y) * argb->pitch,
                  static_cast<std::size_t>(argb->w) * 4);
  std::string out;
  for (int v : {argb->w, argb->h}) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>(v >> 8));
  }
  SDL_FreeSurface(argb);
  uLongf size = compressBound(static_cast<uLong>(pixels.size()));
  std::string deflated(size, '\0');
  if (compress2(reinterpret_cast<Bytef*>(deflated.data()), &size, reinterpret_cast<const Bytef*>(pixels.data()),
                static_cast<uLong>(pixels.size()), Z_BEST_COMPRESSION) != Z_OK)
    return {};
  deflated.resize(size);
  return out + deflated;
}

// Every picture of the manifest with its small drawing, each drawn once.
void drawPicturesSmall(platform::ArtManifest& art) {
  std::map<const platform::Picture*, std::shared_ptr<const platform::Picture>> drawn;
  for (platform::Symbol& s : art.symbols)
    for (auto& frame : s.pictures) {
      if (!frame) continue;
      auto it = drawn.find(frame.get());
      if (it == drawn.end()) {
        auto p = std::make_shared<platform::Picture>(*frame);
        p->raster = drawSmall(*p);
        it = drawn.emplace(frame.get(), std::move(p)).first;
      }
      frame = it->second;
    }
}

}  // namespace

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
    drawPicturesSmall(art);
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

#include "platform/FontWarmUp.h"

#if defined(__linux__) || defined(__FreeBSD__)
#include <dlfcn.h>
#endif

namespace {

using FcInitFunction = int (*)();

// Fontconfig's FcInit, when the library is already part of this process (it comes with Qt's GUI
// library wherever Qt finds its fonts through it). It is never loaded for its own sake.
FcInitFunction FontConfigInit() {
#if defined(__linux__) || defined(__FreeBSD__)
  void* library = dlopen("libfontconfig.so.1", RTLD_LAZY | RTLD_NOLOAD);
  if (!library) return nullptr;
  auto init = reinterpret_cast<FcInitFunction>(dlsym(library, "FcInit"));
  dlclose(library);  // drops only our own reference: the library stays loaded with Qt
  return init;
#else
  return nullptr;
#endif
}

}  // namespace

FontWarmUp::FontWarmUp() {
  // FcInit loads the configuration once per process. Qt's own later call finds it loaded; a call
  // that overlaps ours is safe and keeps whichever load finished first.
  if (const FcInitFunction init = FontConfigInit()) reader_ = std::thread([init] { init(); });
}

FontWarmUp::~FontWarmUp() {
  if (reader_.joinable()) reader_.join();
}

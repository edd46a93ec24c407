// The unit tests' run is started by ctest directly, not through the display script: the same
// suppressions, built in.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libSDL2\nleak:libX11\nleak:libxcb\nleak:libfontconfig\nleak:libfreetype\nleak:libdbus\n"
           "leak:libasound\nleak:libpulse\nleak:libSDL2_mixer\nleak:libSDL2_ttf\nleak:libSDL2_image\n";
}

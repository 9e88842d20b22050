// Leak-sanitizer suppressions for programs that open an X display: fontconfig, Xft, Xlib and
// FLTK keep their caches until the process ends, and FLTK 1.3's Fl_JPEG_Image leaks the small
// source manager it mallocs when it decodes from memory (72 bytes per picture). Used only in a Q58_SANITIZE build;
// harmless otherwise (nothing calls it).
extern "C" const char* __lsan_default_suppressions();
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n"
         "leak:libXft.so\n"
         "leak:libX11.so\n"
         "leak:libxcb.so\n"
         "leak:libfltk.so\n"
         "leak:libfltk_images.so\n"
         "leak:libfreetype.so\n"
         "leak:libcairo.so\n";
}

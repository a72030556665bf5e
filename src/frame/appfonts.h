#ifndef APPFONTS_H
#define APPFONTS_H

class QApplication;

// Adds the Roboto faces compiled into the program and makes Roboto, drawn
// antialiased and unhinted, the application font.  A face that fails to
// load is logged, never fatal.
void installAppFonts(QApplication &app);

// Loads, once a process, the fonts a model window draws its texts in:
// Roboto from 9 to 21 px, regular and bold, as style sheets give it, as the
// painters name it ("Roboto ") and as they draw it, with the glyphs of the
// language installed.  The first window would otherwise match and load each
// of them itself while the installer waits for it; the program does it while
// it waits for the amplifier's identification.
void preloadWindowFonts();

#endif // APPFONTS_H

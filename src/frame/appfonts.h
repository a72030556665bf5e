#ifndef APPFONTS_H
#define APPFONTS_H

class QApplication;

// Adds the Roboto faces compiled into the program and makes Roboto, drawn
// antialiased and unhinted, the application font.  A face that fails to
// load is logged, never fatal.
void installAppFonts(QApplication &app);

#endif // APPFONTS_H

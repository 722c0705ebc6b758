/* Renders SVG files to PNG with SDL2_image (the same SVG rasteriser the game uses).
   usage: svgpreview out_dir file.svg...   -> out_dir/<basename-with-dirs-flattened>.png */
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <stdio.h>
#include <string.h>

int main(int argc, char **argv) {
    if (argc < 3) { fprintf(stderr, "usage: %s out_dir file.svg...\n", argv[0]); return 2; }
    if (SDL_Init(0) != 0) { fprintf(stderr, "SDL_Init: %s\n", SDL_GetError()); return 1; }
    IMG_Init(IMG_INIT_PNG);
    int bad = 0;
    for (int i = 2; i < argc; i++) {
        SDL_Surface *s = IMG_Load(argv[i]);
        if (!s) { fprintf(stderr, "%s: %s\n", argv[i], IMG_GetError()); bad = 1; continue; }
        char name[1024]; snprintf(name, sizeof name, "%s", argv[i]);
        for (char *p = name; *p; p++) if (*p == '/') *p = '_';
        char *dot = strrchr(name, '.'); if (dot) *dot = 0;
        char out[1200]; snprintf(out, sizeof out, "%s/%s.png", argv[1], name);
        if (IMG_SavePNG(s, out) != 0) { fprintf(stderr, "%s: %s\n", out, IMG_GetError()); bad = 1; }
        else printf("%s %dx%d\n", out, s->w, s->h);
        SDL_FreeSurface(s);
    }
    IMG_Quit(); SDL_Quit();
    return bad;
}

// PENDING: a stand-in that writes plain pictures until the real generator lands.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

static void put32(std::vector<unsigned char>& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        b.push_back(static_cast<unsigned char>(v >> (8 * i)));
}
static void write_bmp(const std::string& path, int w, int h, unsigned char r, unsigned char g,
                      unsigned char bl) {
    const int row = (w * 3 + 3) & ~3;
    std::vector<unsigned char> b = {'B', 'M'};
    put32(b, 54 + row * h);
    put32(b, 0);
    put32(b, 54);
    put32(b, 40);
    put32(b, w);
    put32(b, h);
    put32(b, 1 | (24 << 16));
    put32(b, 0);
    put32(b, row * h);
    put32(b, 2835);
    put32(b, 2835);
    put32(b, 0);
    put32(b, 0);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            b.push_back(bl), b.push_back(g), b.push_back(r);
        }
        for (int p = w * 3; p < row; ++p)
            b.push_back(0);
    }
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return;
    std::fwrite(b.data(), 1, b.size(), f);
    std::fclose(f);
}
int main(int argc, char** argv) {
    if (argc < 2)
        return 1;
    const std::string dir = argv[1];
    write_bmp(dir + "/graphics.bmp", 400, 160, 200, 200, 200);
    write_bmp(dir + "/splash.bmp", 320, 240, 0, 0, 120);
    write_bmp(dir + "/splash2.bmp", 320, 240, 120, 0, 0);
    for (const char* n : {"shot.wav", "helix.wav", "hit.wav", "die.wav", "fanfare.wav",
                          "splash.wav", "title.xm", "zorvak.xm", "score.xm"}) {
        FILE* f = std::fopen((dir + "/" + n).c_str(), "wb");
        if (f)
            std::fclose(f);
    }
    return 0;
}

// PNG encoding and decoding with libpng's simplified API, in memory; the
// file functions add only the reading and the atomic writing of the bytes.
#include "platform/Png.h"

#include <png.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

namespace parchis {

std::vector<std::uint8_t> CodificaPng(const Superficie& superficie) {
    const int ancho = superficie.Ancho(), alto = superficie.Alto();
    if (ancho == 0 || alto == 0) throw ErrorPng("No se puede guardar una imagen vacía como PNG");
    const Color* p = superficie.Pixeles();
    const std::size_t n = static_cast<std::size_t>(ancho) * alto;
    // One transparent pixel is enough to make the whole picture RGBA; without any, the fourth byte
    // per pixel is saved.
    const bool alfa = std::find(p, p + n, Transparente) != p + n;
    const int canales = alfa ? 4 : 3;
    std::vector<std::uint8_t> crudo(n * canales);
    for (std::size_t i = 0; i < n; ++i) {
        const Color c = p[i];
        std::uint8_t* d = crudo.data() + i * canales;
        if (alfa && c == Transparente) {
            // Transparente is a marker and not a colour to store, so its pixels are written as
            // zeros with alpha 0.
            d[0] = d[1] = d[2] = d[3] = 0;
            continue;
        }
        // The casts keep the low eight bits of each shift: 0xB05000 gives 176, 80, 0.
        d[0] = static_cast<std::uint8_t>(c >> 16);
        d[1] = static_cast<std::uint8_t>(c >> 8);
        d[2] = static_cast<std::uint8_t>(c);
        if (alfa) d[3] = 255;
    }
    png_image imagen{};
    imagen.version = PNG_IMAGE_VERSION;
    imagen.width = static_cast<png_uint_32>(ancho);
    imagen.height = static_cast<png_uint_32>(alto);
    imagen.format = alfa ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    png_alloc_size_t tam = 0;
    // With no buffer, libpng only works out the encoded size and puts it in tam; the second call
    // then writes the bytes. The row stride of 0 says that rows follow each other without padding,
    // as crudo holds them.
    if (!png_image_write_to_memory(&imagen, nullptr, &tam, 0, crudo.data(), 0, nullptr))
        throw ErrorPng(std::string("Error al codificar PNG: ") + imagen.message);
    std::vector<std::uint8_t> datos(tam);
    if (!png_image_write_to_memory(&imagen, datos.data(), &tam, 0, crudo.data(), 0, nullptr))
        throw ErrorPng(std::string("Error al codificar PNG: ") + imagen.message);
    datos.resize(tam);
    return datos;
}

Superficie DecodificaPng(const std::vector<std::uint8_t>& datos) {
    png_image imagen{};
    imagen.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&imagen, datos.data(), datos.size()))
        throw ErrorPng(std::string("PNG no válido: ") + imagen.message);
    // Set after the header is read, because that call fills in the file's own format, and before
    // the finish, which converts the pixels to this one.
    imagen.format = PNG_FORMAT_RGBA;
    // Checked before the pixel buffer is allocated, so a small file claiming huge sides costs no
    // memory. Leaving here skips png_image_finish_read, which would release libpng's state, hence
    // the explicit free.
    if (imagen.width > 32768 || imagen.height > 32768) {
        png_image_free(&imagen);
        throw ErrorPng("PNG demasiado grande");
    }
    const int ancho = static_cast<int>(imagen.width), alto = static_cast<int>(imagen.height);
    std::vector<std::uint8_t> crudo(PNG_IMAGE_SIZE(imagen));
    if (!png_image_finish_read(&imagen, nullptr, crudo.data(), 0, nullptr))
        throw ErrorPng(std::string("PNG no válido: ") + imagen.message);
    Superficie s(ancho, alto, 0);
    Color* p = s.Pixeles();
    for (std::size_t i = 0; i < static_cast<std::size_t>(ancho) * alto; ++i) {
        const std::uint8_t* d = crudo.data() + i * 4;
        // Alpha 127 becomes Transparente, while 128 keeps its colour as fully opaque, not blended
        // with anything.
        p[i] = d[3] < 128 ? Transparente : Rgb(d[0], d[1], d[2]);
    }
    return s;
}

void EscribePng(const Superficie& superficie, const std::filesystem::path& archivo) {
    // Encoding comes first, so a picture that cannot be encoded throws before any file is touched.
    const std::vector<std::uint8_t> datos = CodificaPng(superficie);
    // Through a temporary file in the same folder, so a failure never leaves half a picture.
    std::filesystem::path temporal = archivo;
    temporal += ".tmp";
    {
        std::ofstream f(temporal, std::ios::binary | std::ios::trunc);
        f.write(reinterpret_cast<const char*>(datos.data()), static_cast<std::streamsize>(datos.size()));
        // Buffered bytes may fail only when they reach the disk, so they are pushed out before the
        // stream is tested. The enclosing block then closes the file ahead of the rename.
        f.flush();
        if (!f) {
            std::error_code ec;
            std::filesystem::remove(temporal, ec);
            throw ErrorPng("No se puede escribir " + archivo.string());
        }
    }
    std::error_code ec;
    // The finished file takes the final name in one step, replacing an older picture of that name.
    std::filesystem::rename(temporal, archivo, ec);
    if (ec) {
        // The result of this removal is ignored: the failed rename is what gets reported.
        std::filesystem::remove(temporal, ec);
        throw ErrorPng("No se puede escribir " + archivo.string());
    }
}

Superficie LeePng(const std::filesystem::path& archivo) {
    std::ifstream f(archivo, std::ios::binary);
    if (!f) throw ErrorPng("No se puede leer " + archivo.string());
    const std::vector<std::uint8_t> datos((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    try {
        return DecodificaPng(datos);
    } catch (const ErrorPng& e) {
        // The decoder knows only bytes, so the file's name is put in front of its message here.
        throw ErrorPng(archivo.string() + ": " + e.what());
    }
}

}  // namespace parchis

/*
 * Runs a one-shot exchange over a Unix-domain stream socket, with the listening side and the
 * calling side sharing the helpers for folders, addresses and deadlines. On the listening side, a
 * thread accepts connections and compares their bytes with the expected request. Complete calls go
 * into a queue guarded by a mutex, and the program's own loop empties it through Atiende, which
 * sends the answers. An atomic flag keeps notices to one until that queue is next taken. The
 * descriptor of a call passes from the thread to the queue and then to Atiende, and whoever holds
 * it last closes it.
 */
#include "platform/LlamadaLocal.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>

namespace parchis {

namespace fs = std::filesystem;
using Reloj = std::chrono::steady_clock;

namespace {

// A caller has this long to send its request; the thread serves this many
// callers at once and closes the rest.
constexpr std::chrono::milliseconds PlazoPeticion{1000};
constexpr std::size_t MaximoLlamadas = 8;

// The folder of a socket's path, opened for naming files in it.
int AbreCarpeta(const fs::path& sitio) {
    // A bare file name has an empty parent, which open would refuse, so "." stands for the working
    // folder.
    const fs::path carpeta = sitio.has_parent_path() ? sitio.parent_path() : fs::path(".");
    // O_PATH is enough because the descriptor only serves as a base for the *at calls and for the
    // /proc path; it needs no read permission on the folder.
    return ::open(carpeta.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
}

// The address of `nombre` in the folder open as `carpeta`. A path longer
// than sun_path holds goes through the folder's descriptor instead, so a
// deep working folder can be listened at all the same.
std::optional<sockaddr_un> Direccion(const fs::path& sitio, int carpeta, const std::string& nombre) {
    sockaddr_un d{};
    d.sun_family = AF_UNIX;
    std::string ruta = (sitio.has_parent_path() ? sitio.parent_path() / nombre : fs::path(nombre)).string();
    // The comparison is >= because the final NUL must fit too: with the 108 bytes Linux gives
    // sun_path, 107 characters pass and 108 take the short form, such as /proc/self/fd/7/name.
    // `carpeta` must therefore stay open until bind or connect has used the address.
    if (ruta.size() >= sizeof d.sun_path) ruta = "/proc/self/fd/" + std::to_string(carpeta) + "/" + nombre;
    if (ruta.size() >= sizeof d.sun_path) return std::nullopt;
    std::memcpy(d.sun_path, ruta.c_str(), ruta.size() + 1);
    return d;
}

int Restante(Reloj::time_point fin) {
    // Rounded up so that 0.4 ms left waits 1 ms instead of turning into a busy loop of zero waits.
    // The lower bound matters as well, since poll takes a negative timeout as no limit.
    const auto ms = std::chrono::ceil<std::chrono::milliseconds>(fin - Reloj::now()).count();
    return static_cast<int>(std::clamp<long long>(ms, 0, 60'000));
}

// Waits for `eventos` on `fd` until `fin`; false when the time ran out.
bool EsperaDescriptor(int fd, short eventos, Reloj::time_point fin) {
    while (true) {
        pollfd p{fd, eventos, 0};
        const int r = ::poll(&p, 1, Restante(fin));
        // An error or a hang-up also counts as ready; the caller learns which it was from its next
        // recv or getsockopt.
        if (r > 0) return true;
        if (r == 0) return false;
        // A signal only restarts the wait, and the time left is worked out afresh, so
        // interruptions do not lengthen it.
        if (errno != EINTR) return false;
    }
}

// The caller of this connection hung up (gave up waiting).
bool Colgada(int fd) {
    // POLLRDHUP also reports a peer that merely shut down its sending half, so a caller has to
    // keep both directions open until its answer arrives.
    pollfd p{fd, POLLRDHUP, 0};
    return ::poll(&p, 1, 0) > 0 && (p.revents & (POLLRDHUP | POLLHUP | POLLERR));
}

}  // namespace

EscuchaLocal::EscuchaLocal(const std::vector<fs::path>& sitios, std::string peticion, std::string respuesta,
                           std::function<void()> avisa)
    : peticion_(std::move(peticion)), respuesta_(std::move(respuesta)), avisa_(std::move(avisa)) {
    for (const fs::path& s : sitios)
        if (EscuchaEn(s)) break;
    if (escucha_ < 0) return;
    parada_ = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (parada_ < 0) {
        ::unlinkat(carpeta_, sitio_.filename().c_str(), 0);
        // An empty path tells the owner that nothing listens; the destructor still closes the
        // socket and the folder.
        sitio_.clear();
        return;
    }
    // Started last, when the descriptors and strings the thread reads are already set.
    hilo_ = std::thread([this] { Hilo(); });
}

bool EscuchaLocal::EscuchaEn(const fs::path& sitio) {
    const int carpeta = AbreCarpeta(sitio);
    if (carpeta < 0) return false;
    // Made under a name of its own and renamed into place when it already
    // listens with its final mode: whoever finds the name finds it ready,
    // and whatever a crash left there is replaced in the same step.
    const std::string nombre = sitio.filename().string();
    // The process id keeps two programs starting together from binding the same temporary name.
    const std::string nuevo = nombre + "." + std::to_string(::getpid()) + ".nuevo";
    const std::optional<sockaddr_un> d = Direccion(sitio, carpeta, nuevo);
    const int s = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    bool hecho = false;
    if (d && s >= 0) {
        ::unlinkat(carpeta, nuevo.c_str(), 0);
        if (::bind(s, reinterpret_cast<const sockaddr*>(&*d), sizeof *d) == 0) {
            struct stat st {};
            // The && chain fixes the order: mode, listen, rename, and only then the identity of
            // the file, which the destructor compares before it removes anything.
            hecho = ::fchmodat(carpeta, nuevo.c_str(), 0600, 0) == 0 && ::listen(s, 16) == 0 &&
                    ::renameat(carpeta, nuevo.c_str(), carpeta, nombre.c_str()) == 0 &&
                    ::fstatat(carpeta, nombre.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0;
            if (hecho) dispositivo_ = st.st_dev, nodo_ = st.st_ino;
            else ::unlinkat(carpeta, nuevo.c_str(), 0);
        }
    }
    if (!hecho) {
        if (s >= 0) ::close(s);
        ::close(carpeta);
        return false;
    }
    // From here the object owns both descriptors; on the failure path above they were closed and
    // the members left untouched.
    escucha_ = s;
    carpeta_ = carpeta;
    sitio_ = sitio;
    return true;
}

EscuchaLocal::~EscuchaLocal() {
    if (hilo_.joinable()) {
        // An eventfd takes writes of exactly eight bytes, hence the 64-bit type.
        const std::uint64_t uno = 1;
        [[maybe_unused]] const ssize_t n = ::write(parada_, &uno, sizeof uno);
        // Joined before anything is closed, because the thread still uses these descriptors and
        // may add to esperando_; afterwards no lock is needed. The object must not be destroyed
        // from within `avisa`, which runs on the thread being joined.
        hilo_.join();
    }
    for (int fd : esperando_) ::close(fd);
    if (parada_ >= 0) ::close(parada_);
    if (escucha_ >= 0) ::close(escucha_);
    if (carpeta_ >= 0) {
        // Only the socket made here: a file someone put in its place stays.
        struct stat st {};
        const std::string nombre = sitio_.filename().string();
        if (::fstatat(carpeta_, nombre.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && st.st_dev == dispositivo_ &&
            st.st_ino == nodo_)
            ::unlinkat(carpeta_, nombre.c_str(), 0);
        ::close(carpeta_);
    }
}

void EscuchaLocal::Hilo() {
    struct Llamada {
        int Fd;
        std::string Leido;
        Reloj::time_point Fin;
    };
    // Connections whose request is still incomplete; they belong to this thread alone, so they
    // need no lock.
    std::vector<Llamada> llamadas;
    std::vector<pollfd> vigila;
    while (true) {
        vigila.clear();
        vigila.push_back({parada_, POLLIN, 0});
        vigila.push_back({escucha_, POLLIN, 0});
        auto fin = Reloj::time_point::max();
        for (const Llamada& l : llamadas) {
            vigila.push_back({l.Fd, POLLIN, 0});
            fin = std::min(fin, l.Fin);
        }
        // With no call pending there is no deadline and the wait is unlimited; otherwise it ends
        // at the earliest one, so silent callers are dropped in time.
        const int r = ::poll(vigila.data(), vigila.size(), llamadas.empty() ? -1 : Restante(fin));
        if (r < 0 && errno != EINTR) break;
        if (r < 0) continue;
        if (vigila[0].revents) break;
        bool avisar = false;
        // The callers already connected first: the new ones are behind them.
        for (std::size_t i = 0; i < llamadas.size();) {
            Llamada& l = llamadas[i];
            bool termina = Reloj::now() >= l.Fin;
            if (vigila[i + 2].revents) {
                char trozo[64];
                // Never asks for more than the bytes still missing, so Leido cannot outgrow the
                // request.
                const ssize_t n = ::recv(l.Fd, trozo, std::min(sizeof trozo, peticion_.size() - l.Leido.size()), 0);
                if (n > 0) l.Leido.append(trozo, static_cast<std::size_t>(n));
                // A correct beginning is kept and a wrong one ends the call at once: for a request
                // "HOLA", "HO" waits for more while "HX" is closed. A request completed just past
                // its deadline still counts.
                termina = n == 0 || (n < 0 && errno != EAGAIN && errno != EINTR) ||
                          peticion_.compare(0, l.Leido.size(), l.Leido) != 0 || (termina && l.Leido != peticion_);
                if (l.Leido == peticion_) {
                    // The queue and the flag change under the same lock that Atiende holds to take
                    // and reset them, so no queued call is left without a notice.
                    std::lock_guard<std::mutex> g(cerrojo_);
                    esperando_.push_back(l.Fd);
                    avisar = avisar || !avisado_.exchange(true);
                    // The queue owns the descriptor now; -1 keeps the cleanup below from closing
                    // it.
                    l.Fd = -1;
                    termina = true;
                }
            }
            if (termina) {
                if (l.Fd >= 0) ::close(l.Fd);
                llamadas.erase(llamadas.begin() + static_cast<std::ptrdiff_t>(i));
            } else {
                ++i;
            }
        }
        if (vigila[1].revents) {
            while (true) {
                const int c = ::accept4(escucha_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
                if (c < 0) break;
                // Only unfinished requests count towards the limit, as completed ones have already
                // moved to esperando_.
                if (llamadas.size() >= MaximoLlamadas) ::close(c);
                else llamadas.push_back({c, {}, Reloj::now() + PlazoPeticion});
            }
        }
        // Called with the lock released and the calls already queued, so the notice can lead
        // straight to Atiende.
        if (avisar && avisa_) avisa_();
    }
    for (const Llamada& l : llamadas) ::close(l.Fd);
}

int EscuchaLocal::Atiende(const std::function<void()>& haz) {
    std::vector<int> llamadas;
    {
        std::lock_guard<std::mutex> g(cerrojo_);
        // Taking the whole queue at once keeps the lock short: `haz` runs without it, and calls
        // that arrive meanwhile raise a new notice for the next round.
        llamadas.swap(esperando_);
        avisado_ = false;
    }
    std::vector<int> vivas;
    for (int fd : llamadas) {
        if (Colgada(fd)) ::close(fd);
        else vivas.push_back(fd);
    }
    if (vivas.empty()) return 0;
    if (haz) haz();
    for (int fd : vivas) {
        // MSG_NOSIGNAL keeps a caller that has just left from raising SIGPIPE, and MSG_DONTWAIT
        // keeps a full buffer from holding up the program's loop.
        [[maybe_unused]] const ssize_t n = ::send(fd, respuesta_.data(), respuesta_.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        ::close(fd);
    }
    return static_cast<int>(vivas.size());
}

bool LlamaLocal(const std::vector<fs::path>& sitios, const std::string& peticion, const std::string& respuesta,
                std::chrono::milliseconds limite) {
    // One deadline covers all the places and all the steps, rather than starting again for each.
    const Reloj::time_point fin = Reloj::now() + limite;
    for (const fs::path& sitio : sitios) {
        const int carpeta = AbreCarpeta(sitio);
        if (carpeta < 0) continue;
        const std::optional<sockaddr_un> d = Direccion(sitio, carpeta, sitio.filename().string());
        const int s = d ? ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0) : -1;
        int r = s >= 0 ? ::connect(s, reinterpret_cast<const sockaddr*>(&*d), sizeof *d) : -1;
        // errno is saved here because the close that follows may overwrite it.
        const int error = r == 0 ? 0 : errno;
        ::close(carpeta);
        if (s < 0) continue;
        if (r != 0 && error == EINPROGRESS) {
            int e = 0;
            socklen_t largo = sizeof e;
            if (EsperaDescriptor(s, POLLOUT, fin) && ::getsockopt(s, SOL_SOCKET, SO_ERROR, &e, &largo) == 0 && e == 0) r = 0;
            else {
                ::close(s);
                return false;
            }
        }
        if (r != 0) {
            ::close(s);
            // Its queue of callers is full: it is there, and does not answer.
            if (error == EAGAIN) return false;
            // Nothing listens there (no file, or one left by a crash): the next.
            continue;
        }
        // The request has to go out in a single send; a partial one counts as failure.
        bool bien = ::send(s, peticion.data(), peticion.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(peticion.size());
        std::string leido;
        while (bien && leido.size() < respuesta.size()) {
            if (!EsperaDescriptor(s, POLLIN, fin)) {
                bien = false;
                break;
            }
            char trozo[64];
            const ssize_t n = ::recv(s, trozo, std::min(sizeof trozo, respuesta.size() - leido.size()), 0);
            if (n > 0) leido.append(trozo, static_cast<std::size_t>(n));
            else if (n == 0 || (errno != EAGAIN && errno != EINTR)) bien = false;
        }
        ::close(s);
        // The first place that accepts the connection decides the result; a wrong or missing
        // answer does not lead on to the next.
        return bien && leido == respuesta;
    }
    return false;
}

}  // namespace parchis

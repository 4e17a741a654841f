// One short request and one short answer between two programs of the same
// user over a Unix-domain socket: the program that runs listens, a second
// start calls it and waits a bounded time. POSIX only; no display needed.
#pragma once

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace parchis {

// Listens at the first of `sitios` where a socket can be made (0600; what
// is there already is replaced, so a socket left by a crash stands in no
// way), until destroyed, which removes it. Its own thread takes the calls;
// once one has sent `peticion`, `avisa` runs on that thread, once for
// every batch of calls, and the calls wait for Atiende on the thread that
// owns the program's loop.
class EscuchaLocal {
public:
    EscuchaLocal(const std::vector<std::filesystem::path>& sitios, std::string peticion, std::string respuesta,
                 std::function<void()> avisa);
    ~EscuchaLocal();
    EscuchaLocal(const EscuchaLocal&) = delete;
    EscuchaLocal& operator=(const EscuchaLocal&) = delete;

    // Where it listens; empty when no socket could be made.
    const std::filesystem::path& Sitio() const { return sitio_; }

    // Runs `haz` once when calls are waiting whose callers still wait, then
    // answers each of them; calls whose callers gave up are dropped unseen.
    // Returns how many were answered. Never blocks.
    int Atiende(const std::function<void()>& haz);

private:
    bool EscuchaEn(const std::filesystem::path& sitio);
    void Hilo();

    std::filesystem::path sitio_;
    int carpeta_ = -1;   // the socket's folder, for removing it by name
    unsigned long long dispositivo_ = 0, nodo_ = 0;  // the socket file made
    int escucha_ = -1;
    int parada_ = -1;    // an eventfd that ends the thread
    std::string peticion_, respuesta_;
    std::function<void()> avisa_;
    std::mutex cerrojo_;
    std::vector<int> esperando_;  // calls that sent the request
    std::atomic<bool> avisado_{false};
    std::thread hilo_;
};

// Calls the first of `sitios` that takes the call: sends `peticion` and
// waits for `respuesta`, all in at most `limite`. True only when that
// answer came; false at once when nothing listens (no socket, or one left
// by a crash).
bool LlamaLocal(const std::vector<std::filesystem::path>& sitios, const std::string& peticion,
                const std::string& respuesta, std::chrono::milliseconds limite);

}  // namespace parchis

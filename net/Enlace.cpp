/*
 * Runs one TCP connection as a stream of lines: received bytes are split, decoded and handed to
 * the receiver, while outgoing lines wait in a queue and are written one at a time. One timer
 * serves the greeting deadline, the silence limit and the heartbeat. Pending operations hold a
 * shared_ptr to the link, so it outlives their callbacks. Termina lets the queue drain before
 * closing, Corta closes at once, and both end in Cierra.
 */
#include "net/Enlace.h"

#include <algorithm>

#include "net/Protocolo.h"

namespace parchis::red {

namespace {
// How long a closing link waits for its last message to go out.
constexpr std::chrono::seconds EsperaCierre{2};
}  // namespace

Enlace::Enlace(asio::ip::tcp::socket s, Origen lee, const Reloj& reloj, Receptor& r, int id)
    : socket_(std::move(s)),
      temporizador_(socket_.get_executor()),
      cierre_(socket_.get_executor()),
      origen_(lee),
      reloj_(reloj),
      receptor_(r),
      id_(id),
      lector_(MaximoLinea(lee)),
      creado_(reloj.Ahora()),
      ultimoRecibido_(creado_),
      ultimoEnviado_(creado_) {
    asio::error_code ec;
    const auto remoto = socket_.remote_endpoint(ec);
    if (!ec) direccion_ = remoto.address().to_string();
}

// Kept apart from the constructor because shared_from_this needs a shared_ptr that already owns
// the link.
void Enlace::Empieza() {
    asio::error_code ec;
    if (direccion_.empty()) {
        const auto remoto = socket_.remote_endpoint(ec);
        if (!ec) direccion_ = remoto.address().to_string();
    }
    socket_.set_option(asio::ip::tcp::no_delay(true), ec);
    Lee();
    Arma();
}

void Enlace::Saludado() {
    saludado_ = true;
    ultimoRecibido_ = reloj_.Ahora();
    Arma();
}

void Enlace::Lee() {
    if (leyendo_ || cerrado_) return;
    leyendo_ = true;
    socket_.async_read_some(asio::buffer(entrada_), [yo = shared_from_this()](asio::error_code ec, std::size_t n) {
        yo->leyendo_ = false;
        if (yo->cerrado_) return;
        if (ec) {
            // Once the link is ending, a read error is the expected close, so the reason given to
            // Termina is reported instead of a lost connection.
            yo->Cierra(yo->terminando_ ? yo->motivoFin_ : Motivo::SinConexion);
            return;
        }
        // A closing link reads only to see the other end close.
        if (!yo->terminando_) {
            std::vector<std::string> lineas;
            const bool sano = yo->lector_.Anade(std::string_view(yo->entrada_.data(), n), lineas);
            for (auto& l : lineas) {
                // The receiver may end the link while handling a line; the lines after it are then
                // dropped.
                if (yo->Acabando()) break;
                Lectura r = Decodifica(l, yo->origen_);
                if (r.M) {
                    // Only a decoded message counts as activity, so invalid lines do not postpone
                    // the silence limit.
                    yo->ultimoRecibido_ = yo->reloj_.Ahora();
                    yo->receptor_.Recibe(*yo, std::move(*r.M));
                } else {
                    yo->receptor_.Invalido(*yo, r.Fallo);
                }
            }
            if (!sano && !yo->Acabando()) yo->receptor_.Invalido(*yo, FalloLectura::Demasiado);
        }
        yo->Lee();
    });
}

void Enlace::EnviaLinea(std::string linea) {
    if (terminando_ || cerrado_) return;
    // The total includes the line being written, which is subtracted only when its write
    // completes.
    if (bytesEnCola_ + linea.size() > MaximoColaEnvio) {
        Corta(Motivo::EnvioAtascado);
        return;
    }
    bytesEnCola_ += linea.size();
    salida_.push_back(std::move(linea));
    ultimoEnviado_ = reloj_.Ahora();
    Escribe();
}

void Enlace::Escribe() {
    if (escribiendo_ || cerrado_) return;
    if (salida_.empty()) {
        if (terminando_) {
            // All out: say so to the other end, and wait for it to close.
            asio::error_code ec;
            socket_.shutdown(asio::ip::tcp::socket::shutdown_send, ec);
            if (ec) Cierra(motivoFin_);
        }
        return;
    }
    escribiendo_ = true;
    // The buffer only points at the front line, so that line stays queued until the handler runs.
    asio::async_write(socket_, asio::buffer(salida_.front()), [yo = shared_from_this()](asio::error_code ec, std::size_t) {
        yo->escribiendo_ = false;
        if (yo->cerrado_) return;
        if (ec) {
            yo->Cierra(yo->terminando_ ? yo->motivoFin_ : Motivo::SinConexion);
            return;
        }
        yo->bytesEnCola_ -= yo->salida_.front().size();
        yo->salida_.pop_front();
        yo->Escribe();
    });
}

void Enlace::Termina(Motivo m, const Mensaje* ultimo) {
    if (terminando_ || cerrado_) return;
    if (ultimo) {
        // Queued directly, so the last message goes out even when the queue is at its limit.
        std::string linea = Codifica(*ultimo);
        bytesEnCola_ += linea.size();
        salida_.push_back(std::move(linea));
    }
    terminando_ = true;
    motivoFin_ = m;
    temporizador_.cancel();
    // A shutdown bound in real time, whatever clock the rules use.
    cierre_.expires_after(EsperaCierre);
    cierre_.async_wait([yo = shared_from_this()](asio::error_code ec) {
        if (!ec) yo->Cierra(yo->motivoFin_);
    });
    Escribe();
    Lee();
}

void Enlace::Corta(Motivo m) { Cierra(m); }

void Enlace::Cierra(Motivo m) {
    if (cerrado_) return;
    // Set before the cancellations, so handlers still to run see it and return, and the receiver
    // hears of the close only once.
    cerrado_ = true;
    asio::error_code ec;
    temporizador_.cancel();
    cierre_.cancel();
    socket_.shutdown(asio::ip::tcp::socket::shutdown_both, ec);
    socket_.close(ec);
    salida_.clear();
    bytesEnCola_ = 0;
    receptor_.Cerrado(*this, m);
}

void Enlace::Revisa() {
    if (terminando_ || cerrado_) return;
    const Instante ahora = reloj_.Ahora();
    const Instante limite = saludado_ ? ultimoRecibido_ + PlazoSilencio : creado_ + PlazoSaludo;
    if (ahora >= limite) {
        const Motivo m = saludado_ ? Motivo::Silencio : Motivo::SinSaludo;
        receptor_.Vence(*this, m);
        // Vence may already have begun an orderly ending, which a cut would interrupt.
        if (!Acabando()) Corta(m);
        return;
    }
    if (saludado_ && ahora >= ultimoEnviado_ + IntervaloLatido) Envia(Latido{});
    Arma();
}

// Messages do not re-arm the timer: Revisa recomputes the deadlines from the stored times and
// waits again if it woke early.
void Enlace::Arma() {
    if (terminando_ || cerrado_) return;
    Instante siguiente = saludado_ ? ultimoRecibido_ + PlazoSilencio : creado_ + PlazoSaludo;
    if (saludado_) siguiente = std::min(siguiente, ultimoEnviado_ + IntervaloLatido);
    const auto falta = std::max(siguiente - reloj_.Ahora(), std::chrono::steady_clock::duration::zero());
    // Setting a new expiry cancels the earlier wait, whose handler gets an error and does nothing.
    temporizador_.expires_after(falta);
    temporizador_.async_wait([yo = shared_from_this()](asio::error_code ec) {
        if (!ec) yo->Revisa();
    });
}

}  // namespace parchis::red

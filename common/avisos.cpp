#include "common/avisos.hpp"

#include <exception>

#include "common/errores.hpp"

void AvisosRegistrados::mensaje(const std::string& texto) {
  avisos.push_back({TipoAviso::Mensaje, texto});
}

void AvisosRegistrados::error_ok(const std::string& texto) {
  avisos.push_back({TipoAviso::ErrorOk, texto});
}

std::vector<std::string> AvisosRegistrados::textos() const {
  std::vector<std::string> r;
  r.reserve(avisos.size());
  for (const auto& a : avisos) r.push_back(a.texto);
  return r;
}

namespace {
ServicioAvisos* servicio_instalado = nullptr;
// The innermost gathering alive (AvisosAgrupados), or nullptr.
AvisosAgrupados* agrupacion_viva = nullptr;
}  // namespace

AvisosRegistrados& avisos_registrados() {
  static AvisosRegistrados registrados;
  return registrados;
}

ServicioAvisos& servicio_avisos() {
  if (servicio_instalado != nullptr) return *servicio_instalado;
  return avisos_registrados();
}

void instala_servicio_avisos(ServicioAvisos* servicio) { servicio_instalado = servicio; }

void muestra_mensaje(const std::string& texto) { servicio_avisos().mensaje(texto); }
void muestra_error_ok(const std::string& texto) { servicio_avisos().error_ok(texto); }
namespace {
// Stoppable runs alive (they nest), and the stop asked for them.
int EjecucionesDetenibles = 0;
bool DetencionPedidaEnCurso = false;
}  // namespace

EjecucionDetenible::EjecucionDetenible() { ++EjecucionesDetenibles; }

EjecucionDetenible::~EjecucionDetenible() {
  if (--EjecucionesDetenibles == 0) DetencionPedidaEnCurso = false;
}

bool ejecucion_detenible_en_curso() { return EjecucionesDetenibles > 0; }

void pide_detencion() {
  if (EjecucionesDetenibles > 0) DetencionPedidaEnCurso = true;
}

bool detencion_pedida() { return DetencionPedidaEnCurso; }

void comprueba_detencion() {
  // Inside a handler, or a destructor while the stack unwinds, the run is already ending: its
  // closing lines must get through.
  if (DetencionPedidaEnCurso && std::current_exception() == nullptr &&
      std::uncaught_exceptions() == 0)
    throw DetencionPedida();
}

void procesa_mensajes_pendientes() {
  servicio_avisos().procesa_mensajes_pendientes();
  comprueba_detencion();
}

void detiene_programa(const std::string& motivo) { throw Detencion(motivo); }

void detiene_con_mensaje(const std::string& texto) {
  muestra_mensaje(texto);
  detiene_programa();
}

UltimoAviso::UltimoAviso() : anterior_(servicio_avisos()) { instala_servicio_avisos(this); }

UltimoAviso::~UltimoAviso() {
  instala_servicio_avisos(&anterior_ == &avisos_registrados() ? nullptr : &anterior_);
}

void UltimoAviso::mensaje(const std::string& texto) {
  ultimo = texto;
  anterior_.mensaje(texto);
}

void UltimoAviso::error_ok(const std::string& texto) {
  ultimo = texto;
  anterior_.error_ok(texto);
}

std::string texto_agrupado(const std::string& primero, int mas) {
  if (mas <= 0) return primero;
  return primero + " (y " + std::to_string(mas) + " más)";
}

AvisosAgrupados::AvisosAgrupados() : anterior_(servicio_avisos()), exterior_(agrupacion_viva) {
  instala_servicio_avisos(this);
  agrupacion_viva = this;
}

AvisosAgrupados::~AvisosAgrupados() {
  // A destructor must not throw, and it may run while an exception unwinds the run: a service
  // that fails to show the gathered boxes then loses them rather than ending the program.
  try {
    muestra();
  } catch (...) {
  }
  agrupacion_viva = exterior_;
  instala_servicio_avisos(&anterior_ == &avisos_registrados() ? nullptr : &anterior_);
}

void AvisosAgrupados::agrupa(TipoAviso tipo, const std::string& clase, const std::string& texto) {
  if (exterior_ != nullptr) {
    exterior_->agrupa(tipo, clase, texto);
    return;
  }
  for (Grupo& g : grupos_)
    if (g.clase == clase) {
      ++g.mas;
      return;
    }
  grupos_.push_back({tipo, clase, texto, 0});
}

void AvisosAgrupados::muestra() {
  // Taken out first: a message shown below must not find them again.
  std::vector<Grupo> grupos;
  grupos.swap(grupos_);
  for (const Grupo& g : grupos) {
    const std::string t = texto_agrupado(g.primero, g.mas);
    if (g.tipo == TipoAviso::ErrorOk)
      anterior_.error_ok(t);
    else
      anterior_.mensaje(t);
  }
}

void AvisosAgrupados::mensaje(const std::string& texto) {
  muestra();
  anterior_.mensaje(texto);
}

void AvisosAgrupados::error_ok(const std::string& texto) {
  muestra();
  anterior_.error_ok(texto);
}

void muestra_mensaje_agrupado(const std::string& clase, const std::string& texto) {
  if (agrupacion_viva != nullptr)
    agrupacion_viva->agrupa(TipoAviso::Mensaje, clase, texto);
  else
    muestra_mensaje(texto);
}

void muestra_error_ok_agrupado(const std::string& clase, const std::string& texto) {
  if (agrupacion_viva != nullptr)
    agrupacion_viva->agrupa(TipoAviso::ErrorOk, clase, texto);
  else
    muestra_error_ok(texto);
}

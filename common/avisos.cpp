#include "common/avisos.hpp"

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
void procesa_mensajes_pendientes() { servicio_avisos().procesa_mensajes_pendientes(); }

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

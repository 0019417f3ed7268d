// The program-wide sets of the underpass program, its file helpers and its listing helpers.

#include "drawings/culverts/datos_paso_inferior.hpp"

#include "common/archivo_texto.hpp"
#include "common/errores.hpp"
#include "common/listados.hpp"
#include "common/numeros.hpp"

namespace paso_inferior {

TEjesPlantaPi EjesPlantaSup;
std::int32_t NumEjesPlantaSup = 0;
TEjesPlantaPi EjesPlantaInf;
std::int32_t NumEjesPlantaInf = 0;
TEjesAlzadoPi EjesAlzadoSup;
std::int32_t NumEjesAlzadoSup = 0;
TEjesAlzadoPi EjesAlzadoInf;
std::int32_t NumEjesAlzadoInf = 0;
tabla_bordes BordeDerecho;
tabla_bordes BordeIzquierdo;
TPuntosPi PuntosCentral;
TPuntosPi PuntosDerecho;
TPuntosPi PuntosIzquierdo;
std::int32_t NumPuntos = 0;
datos_cajon DatosCajon;

}  // namespace paso_inferior

std::string ruta_archivo_pi(const std::string& carpeta, const std::string& obra,
                            const std::string& extension) {
  return carpeta + "\\" + obra + "." + extension;
}

bool existe_archivo_pi(const std::string& carpeta, const std::string& obra,
                       const std::string& extension) {
  TArchivoTexto f;
  f.asigna(ruta_archivo_pi(carpeta, obra, extension));
  const bool abierto = f.abre_lectura();
  resultado_es();  // a failed open is the answer, not an error left for the next operation
  f.cierra();
  return abierto;
}

bool crea_archivo_texto_pi(TArchivoTexto& f, const std::string& nombre) {
  f.asigna(nombre);
  resultado_es();
  if (!f.crea()) throw ErrorES(resultado_es(), nombre);
  return true;
}

void escribe_subrayado_pi(TArchivoTexto& f, int n) {
  const int rayas = 79 - n;
  if (rayas > 0) f.escribe(std::string(static_cast<std::size_t>(rayas), '_'));
  f.escribe_linea();
}

void escribe_raya_pi(TArchivoTexto& f) {
  escribe_blancos(f, 5);
  escribe_subrayado_pi(f, 5);
}

std::string fijo_pi(double x, int decimales, int ancho) {
  return formatea_fijo(x, decimales, ancho, Empate::AlPar);
}

void escribe_cabecera_listado_pi(TArchivoTexto& f, const std::string& titulo) {
  // The version text is a short string that nothing fills: the line shows "(Versión )".
  const std::string version;
  escribe_blancos(f, 6);
  f.escribe_linea(LineaOrganizacion);
  escribe_blancos(f, 6);
  f.escribe_linea("Programa - Definición Geométrica y Encaje de Cajones (Versión " + version + ")");
  f.escribe_linea();
  escribe_blancos(f, 6);
  f.escribe_linea(titulo);
}

const std::string& titulo_listados_pi() { return paso_inferior::DatosCajon.titulo; }

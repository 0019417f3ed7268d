// General-data listing of the composite-bridge pre-process.

#include "bridges/composite/listado_datos_generales.hpp"

#include <string>

#include "bridges/composite/dibujo_escala.hpp"
#include "bridges/composite/modelo_tablero.hpp"
#include "common/archivos.hpp"
#include "common/listados.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"

namespace {

// Margin, 74 "_" and the line end.
void separador(TArchivoTexto& f) {
  escribe_sangria_zevu(f);
  escribe_separador_zevu(f);
}

constexpr int kModuloGeneracion = 1;
constexpr int kSangria = 5;

void linea(TArchivoTexto& f, const std::string& texto) {
  escribe_sangria_zevu(f);
  f.escribe_linea(texto);
}

// Header, two empty lines, the section's title and an empty line.
void inicio_seccion(TArchivoTexto& f, const std::string& titulo) {
  escribe_cabecera_listado(f, TituloProyecto, kModuloGeneracion, kSangria);
  f.escribe_linea();
  f.escribe_linea();
  linea(f, titulo);
  f.escribe_linea();
}

void datos_generales(TArchivoTexto& f) {
  inicio_seccion(f, "DATOS GENERALES");
  linea(f, "No. Vanos:" + formatea_fijo(NumeroVanos, 0, 8));
  f.escribe_linea();
  separador(f);
  const bool muchos = NumeroVanos > 10;
  linea(f, muchos ? "Vano         Luz         vanos_sin_sc" : "Vano         Luz");
  linea(f, "             [m]");
  separador(f);
  for (int s = 1; s <= NumeroVanos; ++s) {
    std::string t = " " + formatea_fijo(s, 0, 2) + std::string(8, ' ') +
                    formatea_fijo(LongitudVano[s], 2, 7);
    if (muchos && s <= kMaxVanoSinSobrecarga && VanosSinSobrecarga[s]) t += "           x";
    linea(f, t);
  }
  f.escribe_linea("\f");
}

}  // namespace

void escribe_cabecera_envolvente_dat(TArchivoTexto& f, const std::string& titulo) {
  linea(f, titulo);
  separador(f);
  linea(f, "Alternativa    Hipótesis                 G_fav            G_desf");
  separador(f);
}

void escribe_listado_datos_zevu() {
  TArchivoTexto f;
  crea_archivo_zir(f, CarpetaProyecto + NombreObra + ".DAT");
  datos_generales(f);
  f.cierra();
}

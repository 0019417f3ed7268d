// Readers of the linear engine's result files: a bar's forces from the force file and a node's
// displacements from a result listing.

#include "frame/nolineal/esfuerzos_esf.hpp"

#include <cmath>
#include <string>
#include <vector>

#include "common/archivos.hpp"
#include "common/bloques_clave.hpp"
#include "common/envolventes_nl.hpp"
#include "common/lectura_numeros.hpp"

namespace {

constexpr double kToleranciaTiempo = 1e-5;

// Whether t is one of the listed times (within the tolerance).
bool tiempo_en_lista(double t, const std::vector<double>& tiempos) {
  for (double x : tiempos)
    if (std::fabs(x - t) < kToleranciaTiempo) return true;
  return false;
}

// N, V, M_ref, M_cdg of one section from the fields `primero` to `primero` + 3.
void lee_cuatro_esfuerzos(const TCampos& c, int primero, int barra, double& N, double& V,
                          double& Mref, double& Mcdg) {
  const std::string b = std::to_string(barra);
  lee_real(c[primero], N, "Error leyendo el axil en la barra " + b);
  lee_real(c[primero + 1], V, "Error leyendo el cortante en la barra " + b);
  lee_real(c[primero + 2], Mref, "Error leyendo el momento en la barra " + b);
  lee_real(c[primero + 3], Mcdg, "Error leyendo el momento en la barra " + b);
}

// Sections 2 and 3 of a bar: the four forces after the position or node column.
void lee_esfuerzos_seccion_esf(const std::string& linea, int barra, double& N, double& V,
                               double& Mref, double& Mcdg) {
  int n = 0;
  TCampos c;
  separa_campos(linea, ' ', n, c);
  lee_cuatro_esfuerzos(c, campo_axil_fila_esf(n, false), barra, N, V, Mref, Mcdg);
}

}  // namespace

void busca_cabecera_texto(TArchivoTexto& f, const std::string& texto, bool& encontrada,
                          std::string& linea) {
  cabecera_contiene_linea(texto, f, encontrada, linea);
}

void lee_esfuerzos_barra_esf(const std::string& archivo, int barra, bool& encontrada, double tiempo,
                             TablaFija<double, 1, 3>& N, TablaFija<double, 1, 3>& V,
                             TablaFija<double, 1, 3>& Mref, TablaFija<double, 1, 3>& Mcdg) {
  for (int k = 1; k <= 3; ++k) N[k] = V[k] = Mref[k] = Mcdg[k] = 0.0;
  encontrada = false;
  TArchivoTexto f;
  abre_lectura(f, archivo);
  if (!f.abierto()) return;  // reported by the opening

  const std::string kTiempo = "Tiempo:";
  while (!f.fin_archivo()) {
    bool hay = false;
    std::string linea;
    busca_cabecera_texto(f, kTiempo, hay, linea);
    if (!hay) break;
    int n = 0;
    TCampos c;
    separa_campos(linea, ' ', n, c);
    double t = 0.0;
    lee_real(c[2], t, "Error leyendo el tiempo " + c[2] + " en archivo " + archivo);
    if (std::fabs(t - tiempo) >= kToleranciaTiempo) continue;

    // The block of the time: up to the bar's first line. The block ends at the next time line;
    // a bar missing from it is not looked for in later blocks.
    while (!f.fin_archivo()) {
      linea = f.lee_linea();
      if (linea.find(kTiempo) != std::string::npos) break;
      separa_campos(linea, ' ', n, c);
      if (!es_primera_fila_esf(c, n)) continue;
      int numero = 0;
      lee_entero(
          c[1], numero,
          "Error al leer el número de barra en la linea " + linea + " en archivo " + archivo);
      if (numero != barra) continue;
      lee_cuatro_esfuerzos(c, campo_axil_fila_esf(n, true), barra, N[1], V[1], Mref[1], Mcdg[1]);
      for (int k = 2; k <= 3; ++k)
        lee_esfuerzos_seccion_esf(f.lee_linea(), barra, N[k], V[k], Mref[k], Mcdg[k]);
      encontrada = true;
      break;
    }
    break;  // only the first block of the time is used
  }
  f.cierra();
}

bool lee_nudo_marcado(const std::string& campo, int& nudo) {
  std::string numero = campo;
  const auto estrella = numero.find('*');
  if (estrella != std::string::npos) numero.resize(estrella);
  bool ok = false;
  lee_entero_flag(numero, nudo, ok);
  return ok;
}

void lee_desplazamientos_listado(const std::string& archivo, const std::vector<double>& tiempos,
                                 int nudo, std::vector<double>& u, std::vector<double>& v,
                                 std::vector<double>& giro, std::vector<double>& t) {
  u.clear();
  v.clear();
  giro.clear();
  t.clear();
  TArchivoTexto f;
  abre_lectura(f, archivo);
  if (!f.abierto()) return;  // reported by the opening
  cabecera_log("DESPLAZAMIENTOS", f, "ZIR.LOG");
  f.salta_lineas(5);
  // A field that is not a number reads 0.
  const auto real = [](const std::string& texto) {
    double x = 0.0;
    bool ok = false;
    lee_real_flag(texto, x, ok);
    return ok ? x : 0.0;
  };
  while (!f.fin_archivo()) {
    const std::string linea = f.lee_linea();
    int n = 0;
    TCampos c;
    separa_campos(linea, ' ', n, c);
    if (n < 5) continue;
    const double tiempo = real(c[1]);
    if (!tiempo_en_lista(tiempo, tiempos)) continue;
    int numero = 0;
    if (!lee_nudo_marcado(c[2], numero) || numero != nudo) continue;
    u.push_back(real(c[3]));
    v.push_back(real(c[4]));
    giro.push_back(real(c[5]));
    t.push_back(tiempo);
  }
  f.cierra();
}

#include "drawings/shell/anclajes_planos.hpp"

#include <string>
#include <string_view>
#include <vector>

#include "common/avisos.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "drawings/shell/ayudas_planos.hpp"
#include "drawings/shell/menu_planos.hpp"

namespace {

// The blank-separated words of a line.
std::vector<std::string_view> palabras_anclaje(std::string_view linea) {
  std::vector<std::string_view> palabras;
  std::size_t i = 0;
  while (i < linea.size()) {
    while (i < linea.size() && (linea[i] == ' ' || linea[i] == '\t')) ++i;
    const std::size_t inicio = i;
    while (i < linea.size() && linea[i] != ' ' && linea[i] != '\t') ++i;
    if (i > inicio) palabras.push_back(linea.substr(inicio, i - inicio));
  }
  return palabras;
}

// The words of the next line that holds any; false at the end of the file or on a closed file.
bool siguiente_linea_con_palabras(TArchivoTexto& f, std::string& linea,
                                  std::vector<std::string_view>& palabras) {
  if (!f.abierto() || f.modo() != ModoArchivo::Lectura) return false;
  while (!f.fin_archivo()) {
    linea = f.lee_linea();
    palabras = palabras_anclaje(linea);
    if (!palabras.empty()) return true;
  }
  return false;
}

}  // namespace

bool lee_primer_entero_linea_planos(TArchivoTexto& f, int& valor) {
  std::string linea;
  std::vector<std::string_view> palabras;
  if (!siguiente_linea_con_palabras(f, linea, palabras)) return false;
  return convierte_entero(palabras[0], valor);
}

FilaDiametroPlanos lee_fila_diametro_planos(TArchivoTexto& f, int& diametro, double valores[],
                                            int n) {
  std::string linea;
  std::vector<std::string_view> palabras;
  if (!siguiente_linea_con_palabras(f, linea, palabras)) return FilaDiametroPlanos::Fallo;
  if (!convierte_entero(palabras[0], diametro)) return FilaDiametroPlanos::Fallo;
  if (diametro < 6 || diametro > 40) return FilaDiametroPlanos::FueraDeBloque;
  std::size_t k = 1;
  for (int i = 0; i < n; ++i) {
    // A row's reals may go on over the next lines.
    if (k == palabras.size()) {
      if (!siguiente_linea_con_palabras(f, linea, palabras)) return FilaDiametroPlanos::Fallo;
      k = 0;
    }
    if (!convierte_real(palabras[k++], valores[i])) return FilaDiametroPlanos::Fallo;
  }
  return FilaDiametroPlanos::Leida;
}

bool busca_hormigon_anclajes_planos(TArchivoTexto& f, int hormigon) {
  busca_cabecera_planos("**ANCLAJES_TOLVEX", f);
  for (;;) {
    int valor = 0;
    if (!lee_primer_entero_linea_planos(f, valor)) return false;
    if (valor == hormigon) return true;
  }
}

double busca_anclaje_diametro(int hormigon, int diametro, char posicion) {
  TArchivoTexto f;
  if (!abre_lectura_avisando_planos(f, ArchivoCpa)) return 0.0;
  if (!busca_hormigon_anclajes_planos(f, hormigon)) {
    escribe_mensaje_menu("No se encontró el anclaje requerido por el hormigón :" +
                         std::to_string(hormigon));
    return 0.0;
  }
  if (diametro == 0) return 0.0;

  // Its rows, up to the next concrete's line.
  for (;;) {
    int d = 0;
    double longitudes[2] = {0.0, 0.0};
    if (lee_fila_diametro_planos(f, d, longitudes, 2) != FilaDiametroPlanos::Leida) {
      escribe_mensaje_menu("No se encontró el anclaje del diámetro :" + std::to_string(diametro));
      return 0.0;
    }
    if (d == diametro) return posicion == 'S' ? longitudes[1] : longitudes[0];
  }
}

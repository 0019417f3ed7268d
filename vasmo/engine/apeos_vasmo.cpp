// Removal of shores and stays.

#include "vasmo/engine/apeos_vasmo.hpp"

#include <cmath>
#include <string>

#include "common/archivo_texto.hpp"
#include "vasmo/engine/modelo_vasmo.hpp"
#include "vasmo/engine/utilidades_vasmo.hpp"

void genera_hipotesis_quitar_apeo(const std::string& obra, int numero_barras, int barra,
                                  int& num_cargas) {
  escribe_mensaje_estado_vasmo("Generando hipótesis al quitar apeo y/o tirante");
  const std::string nombre = obra + ".ESF";
  if (existe_archivo_vasmo(nombre) == 0) return;
  TArchivoTexto f;
  abre_lectura_vasmo(f, nombre);
  // A file that did not open makes the first read end the request with its I/O error.
  busca_cabecera_vasmo(f, "ESFUERZOS");
  f.salta_lineas(7);
  // One block per calculated time: four lines per bar, the axial force after 16 characters of
  // the bar's first line, three lines between blocks.
  double N = 0.0;
  while (!f.fin_archivo()) {
    f.salta_lineas(4 * (barra - 1));
    for (int i = 0; i < 16; ++i) f.lee_caracter();
    N += f.lee_real();
    f.salta_linea();
    f.salta_lineas(4 * (numero_barras - barra) + 6);
  }
  f.cierra();
  anade_axil_barra_cargas_nudo(barra, num_cargas, N);
}

void anade_axil_barra_cargas_nudo(int barra, int& num_cargas, double N) {
  const double c = std::cos(AnguloBarra[barra]);
  const double s = std::sin(AnguloBarra[barra]);
  const auto& barras = Barras;
  const int nA = barras[barra].nudo1;
  const int nB = barras[barra].nudo2;
  bool hay_A = false;
  bool hay_B = false;
  for (int i = 1; i <= num_cargas; ++i) {
    carga_nudo& e = CargasNudo[i];
    if (e.nudo == nA) {
      e.Fx -= N * c;
      e.Fy -= N * s;
      hay_A = true;
    }
    if (e.nudo == nB) {
      e.Fx += N * c;
      e.Fy += N * s;
      hay_B = true;
    }
  }
  if (!hay_A) {
    ++num_cargas;
    CargasNudo[num_cargas] = carga_nudo{nA, -N * c, -N * s, 0.0, 0.0};
  }
  if (!hay_B) {
    ++num_cargas;
    CargasNudo[num_cargas] = carga_nudo{nB, N * c, N * s, 0.0, 0.0};
  }
}

#include "walls/tramos_muros.hpp"

#include <cmath>
#include <string_view>
#include <vector>

#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/errores.hpp"
#include "common/numeros.hpp"

namespace walls {
namespace {

// Tolerance of the search of a stretch's end sections by chainage.
constexpr double kToleranciaPk = 1e-5;

// The data lines of a wall file after its header's "." line, each split into its reals; empty lines
// are skipped. A field that is not a number, or a line with fewer than `minimo` values, ends the
// run with the input/output error.
std::vector<std::vector<double>> lee_datos_archivo_muro(const std::string& nombre,
                                                        std::size_t minimo) {
  TArchivoTexto f;
  abre_lectura_zir(f, nombre);
  while (!f.fin_archivo() && f.lee_linea() != ".") {
  }
  std::vector<std::vector<double>> datos;
  while (!f.fin_archivo()) {
    const std::string linea = f.lee_linea();
    std::vector<double> valores;
    std::size_t i = 0;
    while (i < linea.size()) {
      while (i < linea.size() && (linea[i] == ' ' || linea[i] == '\t')) ++i;
      if (i >= linea.size()) break;
      std::size_t j = i;
      while (j < linea.size() && linea[j] != ' ' && linea[j] != '\t') ++j;
      double v = 0.0;
      if (!convierte_real(std::string_view(linea).substr(i, j - i), v)) {
        throw ErrorES(106, nombre);
      }
      valores.push_back(v);
      i = j;
    }
    if (valores.empty()) continue;
    if (valores.size() < minimo) throw ErrorES(106, nombre);
    datos.push_back(std::move(valores));
  }
  f.cierra();
  return datos;
}

// One section as the stretches see it.
struct seccion_tramo {
  double pk = 0.0;
  double h = 0.0;
};

std::string nombre_cotas_muro(int n, bool escalonado) {
  return nombre_archivo_muro(n, escalonado ? "M.EM1" : "M.LM1");
}

// Chainage (upper or lower as `sup`) and height of every section of M.LM1 (M.EM1).
std::vector<seccion_tramo> lee_secciones_cotas(int n, int sup, bool escalonado,
                                               std::vector<double>* d_sup = nullptr) {
  const auto cotas = lee_datos_archivo_muro(nombre_cotas_muro(n, escalonado), 7);
  std::vector<seccion_tramo> secciones;
  secciones.reserve(cotas.size());
  for (const auto& v : cotas) secciones.push_back({sup == 1 ? v[0] : v[2], v[6]});
  if (d_sup != nullptr) {
    const std::string nombre_lm2 = nombre_archivo_muro(n, "M.LM2");
    const auto planta = lee_datos_archivo_muro(nombre_lm2, 5);
    // Read in step with the levels: a plan file shorter than it reads past its end.
    if (planta.size() < cotas.size()) throw ErrorES(100, nombre_lm2);
    d_sup->clear();
    for (std::size_t j = 0; j < cotas.size(); ++j) d_sup->push_back(planta[j][2]);
  }
  return secciones;
}

}  // namespace

int busca_terreno_pk(int num_terrenos, const TablaFija<double, 1, kMaxTerrenosMuro>& pk_terreno,
                     const TablaFija<std::int32_t, 1, kMaxTerrenosMuro>& tipo_terreno, double pk) {
  int k = 1;
  while (k < num_terrenos && pk >= pk_terreno[k]) ++k;
  return tipo_terreno[k];
}

double altura_tipo_inicial(double h) { return std::trunc(2.0 * h) * 0.5 + 0.5; }

std::string texto_exceso_tramos(int n) {
  return "Muro " + std::to_string(n) + ": se necesitan más de " + std::to_string(kMaxTramosMuro) +
         " tramos de muro tipo. Se detiene el cálculo de este muro.";
}

bool define_tramos_muro(int n, DatosMuro& muro, double berma1, double incremento_altura,
                        int& num_tramos, TablaTramosMuro& tramos) {
  // The type heights move in steps of the increment: without a positive step they would never reach
  // the section's height.
  if (!(incremento_altura > 0.0)) {
    detiene_con_mensaje("Bloque **INCREMENTO_ALTURA_MUROS_TIPO: el incremento de altura (" +
                        formatea_fijo(incremento_altura, 3) + ") debe ser positivo.");
  }
  const bool escalonado = muro.escalonado != 0;
  std::vector<double> d_sup;
  const auto secciones = lee_secciones_cotas(n, muro.sup, escalonado, &d_sup);
  num_tramos = 0;
  if (secciones.empty()) return true;

  const double a_s = std::fabs(muro.eje_superior.a);
  const auto terreno = [&](double pk) {
    return busca_terreno_pk(muro.num_terrenos, muro.pk_terreno, muro.tipo_terreno, pk);
  };
  // Opens stretch num_tramos + 1; false (after the message) when the wall has no room for it.
  const auto abre_tramo = [&]() {
    if (num_tramos >= kMaxTramosMuro) {
      muestra_error_ok(texto_exceso_tramos(n));
      return false;
    }
    ++num_tramos;
    return true;
  };

  num_tramos = 1;
  tramos[1] = {secciones[0].pk, altura_tipo_inicial(secciones[0].h), d_sup[0] - a_s - berma1,
               terreno(secciones[0].pk)};
  for (std::size_t j = 1; j < secciones.size(); ++j) {
    const double c = secciones[j].pk;
    const double c_anterior = secciones[j - 1].pk;
    const double h = secciones[j].h;
    const double ancho = d_sup[j] - a_s - berma1;

    const int tipo = terreno(c);
    if (tipo != tramos[num_tramos].tipo_terreno) {
      const double altura = tramos[num_tramos].altura_tipo;
      if (!abre_tramo()) return false;
      tramos[num_tramos] = {c, altura, ancho, tipo};
    }

    if (tramos[num_tramos].altura_tipo - incremento_altura > h) {
      double altura = tramos[num_tramos].altura_tipo - incremento_altura;
      while (altura - incremento_altura > h) altura -= incremento_altura;
      if (!abre_tramo()) return false;
      tramos[num_tramos] = {c, altura, ancho, terreno(c)};
    } else if (ancho > tramos[num_tramos].ancho_talud) {
      tramos[num_tramos].ancho_talud = ancho;
    }

    if (h > tramos[num_tramos].altura_tipo) {
      double altura = tramos[num_tramos].altura_tipo + incremento_altura;
      while (h > altura) altura += incremento_altura;
      if (!abre_tramo()) return false;
      // The taller type also covers the section before.
      tramos[num_tramos] = {c_anterior, altura, ancho, terreno(c_anterior)};
    } else if (ancho > tramos[num_tramos].ancho_talud) {
      tramos[num_tramos].ancho_talud = ancho;
    }
  }
  muro.pk_final = secciones.back().pk;
  return true;
}

bool prepara_tramos_muro(int n, DatosMuro& muro, double berma1, double incremento_altura,
                         const eje_planta& eje_sup, const eje_planta& eje_inf,
                         const std::string& DescripcionObra, int& num_tramos,
                         TablaTramosMuro& tramos) {
  if (!define_tramos_muro(n, muro, berma1, incremento_altura, num_tramos, tramos)) return false;
  escribe_listado_trm(n, eje_sup, eje_inf, DescripcionObra, num_tramos, tramos, muro.pk_final);
  return true;
}

void calcula_altura_media_tramo(int n, int sup, bool escalonado, double pk0, double pk1, double& L,
                                double& Hm) {
  const auto secciones = lee_secciones_cotas(n, sup, escalonado);
  Hm = 0.0;
  std::size_t j = 0;
  double h0 = 0.0, p0 = 0.0;
  while (j < secciones.size()) {
    h0 = secciones[j].h;
    p0 = secciones[j].pk;
    ++j;
    if (std::fabs(p0 - pk0) <= kToleranciaPk) break;
  }
  // A stretch that ends where it starts has nothing more to read (its section is its height).
  bool fin = std::fabs(p0 - pk1) <= kToleranciaPk;
  while (!fin && j < secciones.size()) {
    const double p = secciones[j].pk;
    const double h1 = secciones[j].h;
    ++j;
    Hm += (h0 + h1) / 2.0 * (p - p0);
    h0 = h1;
    p0 = p;
    fin = std::fabs(p - pk1) <= kToleranciaPk;
  }
  L = pk1 - pk0;
  Hm = L > 0.0 ? Hm / L : h0;
}

}  // namespace walls

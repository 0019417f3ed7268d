// The structure and load files of the deck's two time-dependent models. The data file and its
// section blocks are in datos_vasmo_tablero.cpp.

#include "bridges/composite/modelos_vasmo_tablero.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "bridges/composite/arrastre_tablero.hpp"
#include "bridges/composite/modelo_tablero.hpp"
#include "bridges/composite/pesos_tablero.hpp"
#include "bridges/composite/proceso_constructivo.hpp"
#include "bridges/composite/seccion_tablero.hpp"
#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/bloques_clave.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "common/texto.hpp"

namespace {

// Ordinate of the deck's top in the models (m): a node lies at 100 − cdg.
constexpr double kCotaSuperiorModelo = 100.0;
// Removal time of the bars, never reached.
constexpr double kTiempoRetiradaBarra = 1e10;
// The smallest activation time starts above any time of the process.
constexpr double kTiempoInicialApoyoFijo = 1000000.0;

std::string f2(double x, int w) { return formatea_fijo(x, 2, w); }

int barras_vasmo() { return NumeroVanos * DivisionesVano / 2; }

// The cdg (m) of every section type of a characteristics table (SECB.RES, SECF.RES): the rows
// after its units line and separator, "number cdg Ar Iy Iz Ix".
std::map<int, double> lee_centros_tabla(const std::string& archivo) {
  std::map<int, double> centros;
  TArchivoTexto f;
  abre_lectura_zir(f, archivo);
  cabecera_contiene_zir("E-02 m4", f);
  f.salta_linea();
  while (!f.fin_archivo()) {
    const std::string linea = f.lee_linea();
    int n = 0;
    TCampos campos;
    separa_campos(linea, ' ', n, campos);
    if (n < 2) continue;
    centros[std::atoi(campos[1].c_str())] = std::strtod(campos[2].c_str(), nullptr);
  }
  f.cierra();
  return centros;
}

double centro_tabla(const std::map<int, double>& tabla, int tipo, const std::string& archivo) {
  const auto it = tabla.find(tipo);
  if (it == tabla.end())
    detiene_con_mensaje("No se encuentra la sección tipo " + entero_a_texto(tipo) + " en " +
                        archivo);
  return it->second;
}

// Node ordinates (m), node k at entry k.
std::map<int, double> ordenadas_nudos(bool fisurado) {
  const int nb = barras_vasmo();
  const int d = DivisionesVano;
  const int medio = d / 2;
  std::map<int, double> y;
  if (!fisurado) {
    // cdg is minus slot 3 of the bar-end tables read from EFBR.RES.
    lee_secciones_eficaces_brutas();
    const auto centro = [](const TTablaSeccionesVano& t, int e) {
      const int s = (e - 1) / DivisionesVano + 1;
      const int p = e - (s - 1) * DivisionesVano;
      return -t[s][p][3];
    };
    y[1] = kCotaSuperiorModelo - centro(SeccionInicioBarra, 1);
    for (int k = 2; k <= nb; ++k)
      y[k] = kCotaSuperiorModelo -
             (centro(SeccionFinBarra, 2 * k - 2) + centro(SeccionInicioBarra, 2 * k - 1)) / 2;
    y[nb + 1] = kCotaSuperiorModelo - centro(SeccionFinBarra, 2 * nb);
    return y;
  }
  const std::string secb = CarpetaProyecto + NombreObra + "SECB.RES";
  const std::string secf = CarpetaProyecto + NombreObra + "SECF.RES";
  const std::map<int, double> brutas = lee_centros_tabla(secb);
  const std::map<int, double> fisuradas = lee_centros_tabla(secf);
  y[1] = kCotaSuperiorModelo - centro_tabla(brutas, TipoSeccionInicioBarra[1][1], secb);
  for (int k = 2; k <= nb; ++k) {
    const int s = (k - 2) / medio + 1;
    const int p = 2 * ((k - 1) - (s - 1) * medio);
    const int izquierda = TipoSeccionFinBarra[s][p];
    const int derecha = p < d ? TipoSeccionInicioBarra[s][p + 1] : TipoSeccionInicioBarra[s + 1][1];
    // The node over an interior support (the end of a span) takes the cracked centroids.
    const bool apoyo = p == d;
    const auto& tabla = apoyo ? fisuradas : brutas;
    const std::string& archivo = apoyo ? secf : secb;
    y[k] = kCotaSuperiorModelo -
           (centro_tabla(tabla, izquierda, archivo) + centro_tabla(tabla, derecha, archivo)) / 2;
  }
  y[nb + 1] = kCotaSuperiorModelo -
              centro_tabla(brutas, TipoSeccionFinBarra[NumeroVanos][d], secb);
  return y;
}

// Node abscissae (m) along the deck's axis, node k at entry k.
std::map<int, double> abscisas_nudos() {
  const int medio = DivisionesVano / 2;
  std::map<int, double> x;
  x[1] = 0.0;
  for (int k = 2; k <= barras_vasmo() + 1; ++k) {
    const int s = (k - 2) / medio + 1;
    x[k] = x[k - 1] + LongitudVano[s] / medio;
  }
  return x;
}

// One load type of the structure file: its value (t/m), the decimals it is written with and
// what it is ("Carga tipo <n>:" goes before it).
struct carga_tipo_tablero {
  double valor;
  std::string descripcion;
  int decimales = 3;
};

// A type of a sloping bar is written to the millionth of a t/m: a bar whose scaled value reads
// the same as the base value keeps the base type.
constexpr int kDecimalesCargaInclinada = 6;
// The time-dependent program reads at most this many load types from a structure file.
constexpr std::size_t kMaxCargasTipoVasmo = 1800;

// The load types of a model and the type each bar takes for each base type.
//
// The self-weights and the dead loads are given per metre of deck (its axis, horizontal in the
// models), and the time-dependent program spreads the value of a type of kind 4 over the length
// L of each bar it loads. A bar whose ends lie on centroids at different depths is longer than the
// stretch of deck Δx it stands for, so it takes types of its own, the base values times Δx / L:
// every bar then carries q·Δx, and the deck q times its length. (The base value on every bar
// loaded the deck with q·ΣL: in the cracked model of a box girder whose nodes dip 1.3 m at the
// piers, 0.2 % more than the deck weighs.)
struct cargas_tipo_vasmo {
  std::vector<carga_tipo_tablero> tipos;          // type t at [t − 1]: 1 .. 3, the dead loads,
                                                  // then those of the sloping bars
  std::map<std::pair<int, int>, int> inclinadas;  // (base type, bar) → the bar's own type
  int tipo(int base, int barra) const {
    const auto it = inclinadas.find({base, barra});
    return it == inclinadas.end() ? base : it->second;
  }
};

// The dead-load type of bar b: 4 when the dead load is uniform, else 3 + its span.
int tipo_carga_muerta(bool uniforme, int b) {
  return uniforme ? 4 : 3 + ((b - 1) / (DivisionesVano / 2) + 1);
}

cargas_tipo_vasmo cargas_tipo_modelo(bool fisurado) {
  bool uniforme = false;
  double valor = 0.0;
  comprueba_carga_muerta_uniforme(uniforme, valor);
  cargas_tipo_vasmo c;
  c.tipos = {{PesoPropioMetalica, "Peso propio del cajón metálico"},
             {PesoPropioLosaInferior, "Peso propio de la losa inferior"},
             {PesoPropioLosaSuperior, "Peso propio de la losa superior"}};
  if (uniforme) {
    c.tipos.push_back({valor, "Carga muerta en los vanos"});
  } else {
    for (int s = 1; s <= NumeroVanos; ++s)
      c.tipos.push_back({carga_muerta_vano(s), "Carga muerta en el vano " + entero_a_texto(s)});
  }
  const std::map<int, double> x = abscisas_nudos();
  const std::map<int, double> y = ordenadas_nudos(fisurado);
  std::map<std::pair<int, std::string>, int> escritas;  // (base type, value as written) → type
  for (int b = 1; b <= barras_vasmo(); ++b) {
    const double dx = x.at(b + 1) - x.at(b);
    const double dy = y.at(b + 1) - y.at(b);
    const double proyeccion = dx / std::hypot(dx, dy);
    for (const int base : {1, 2, 3, tipo_carga_muerta(uniforme, b)}) {
      // The base value as its type writes it, so that every bar carries the same per metre.
      double q = c.tipos[base - 1].valor;
      valor_fijo(q, c.tipos[base - 1].decimales, q);
      const std::string escrito = formatea_fijo(q * proyeccion, kDecimalesCargaInclinada);
      if (escrito == formatea_fijo(q, kDecimalesCargaInclinada)) continue;
      const auto [it, nueva] =
          escritas.try_emplace({base, escrito}, static_cast<int>(c.tipos.size()) + 1);
      if (nueva)
        c.tipos.push_back(
            {q * proyeccion,
             c.tipos[base - 1].descripcion + " en barra inclinada (por metro de tablero)",
             kDecimalesCargaInclinada});
      c.inclinadas[{base, b}] = it->second;
    }
  }
  if (c.tipos.size() > kMaxCargasTipoVasmo)
    detiene_con_mensaje("No se puede escribir " +
                        ruta_pantalla(base_modelo_vasmo(fisurado) + ".MTA") +
                        ": sus barras inclinadas necesitan " +
                        entero_a_texto(static_cast<long long>(c.tipos.size())) +
                        " cargas tipo y Vasmo lee " +
                        entero_a_texto(static_cast<long long>(kMaxCargasTipoVasmo)) +
                        " como mucho");
  return c;
}

// The count label of the loaded bars: the steel phases write it with "ú", the slab phases and the
// dead load with the byte of an older code page that reads "£" in this one, as the files have
// always carried it (readers skip the label).
const std::string kEtiquetaBarrasAcero = "\t\tNúmero de barras cargadas";
const std::string kEtiquetaBarrasLosas = "\t\tN£mero de barras cargadas";
// The text after the type number of a bar's load line, by base type.
const std::string kLineaPesoMetalico = "\t\tCarga tipo:Peso propio del caj¢n met\u00A0lico";
const std::string kLineaLosaInferior = "\t\tCarga tipo:Peso propio de losa inferior";
const std::string kLineaTablero = "\t\tCarga tipo:Peso propio del tablero";
const std::string kLineaCargaMuerta = "\t\tCarga tipo:Carga muerta";

// Writes a load file: its title, no nodal loads, the loaded bars with their load types
// (`tipos_barra` gives the type lines of bar b, none for a bar not loaded), no movements.
template <typename TiposBarra>
void escribe_archivo_hipotesis(bool fisurado, int hipotesis, const std::string& titulo,
                               const std::string& etiqueta_barras, TiposBarra tipos_barra) {
  std::vector<std::pair<int, std::vector<std::string>>> cargadas;
  for (int b = 1; b <= barras_vasmo(); ++b) {
    std::vector<std::string> tipos = tipos_barra(b);
    if (!tipos.empty()) cargadas.emplace_back(b, std::move(tipos));
  }
  TArchivoTexto f;
  crea_archivo_zir(f, base_modelo_vasmo(fisurado) + entero_a_texto(hipotesis) + ".HIP");
  f.escribe_linea(titulo);
  f.escribe_linea("**NUDOSCAR");
  f.escribe_linea("0");
  f.escribe_linea("**CARGASBAR");
  f.escribe_linea(entero_a_texto(static_cast<long long>(cargadas.size())) + etiqueta_barras);
  for (const auto& [b, tipos] : cargadas) {
    f.escribe_linea(entero_a_texto(b) + "\t\tBarra cargada");
    f.escribe_linea(entero_a_texto(static_cast<long long>(tipos.size())));
    for (const std::string& t : tipos) f.escribe_linea(t);
  }
  f.escribe_linea("**MOV_VERT_APOYOS");
  f.escribe_linea("0");
  f.escribe_linea("**CAMBIA_APOYO");
  f.escribe_linea("0");
  f.cierra();
}

// Hundredths of a time, the resolution at which the models write and compare times.
long long centesimas(double t) { return redondea_par(t * 100.0); }

// "1", "1 y 2", "1, 2 y 3".
std::string lista_fases(const std::vector<int>& fases) {
  std::string r;
  for (std::size_t i = 0; i < fases.size(); ++i) {
    if (i > 0) r += i + 1 == fases.size() ? " y " : ", ";
    r += entero_a_texto(fases[i]);
  }
  return r;
}

// "Fase 1<sep>del tablero", "Fases 1 y 2<sep>de la losa inferior".
std::string fases_de(const std::vector<int>& fases, const std::string& separador,
                     const std::string& que) {
  return std::string(fases.size() > 1 ? "Fases " : "Fase ") + lista_fases(fases) + separador + que;
}

}  // namespace

std::vector<hipotesis_losas_vasmo> hipotesis_losas_modelo() {
  std::vector<hipotesis_losas_vasmo> h;
  const auto anade = [&h](double fecha, int fase, bool inferior) {
    auto it = std::find_if(h.begin(), h.end(), [&](const hipotesis_losas_vasmo& o) {
      return centesimas(o.fecha) == centesimas(fecha);
    });
    if (it == h.end()) {
      h.push_back({fecha, {}, {}});
      it = h.end() - 1;
    }
    (inferior ? it->fases_inferior : it->fases_tablero).push_back(fase);
  };
  for (int q = 1; q <= NumeroFasesLosaInferior; ++q) anade(FechasFaseLosaInferior[q], q, true);
  for (int q = 1; q <= NumeroFasesTablero; ++q) anade(FechasFaseTablero[q], q, false);
  return h;
}

std::string nombre_hipotesis_losas(const hipotesis_losas_vasmo& h, const std::string& separador) {
  std::string inferior, tablero;
  if (!h.fases_inferior.empty())
    inferior = fases_de(h.fases_inferior, separador, "de la losa inferior");
  if (!h.fases_tablero.empty()) tablero = fases_de(h.fases_tablero, separador, "del tablero");
  if (inferior.empty()) return tablero;
  if (tablero.empty()) return inferior;
  tablero[0] = 'f';
  return inferior + " y " + tablero;
}

int hipotesis_cargas_muertas_vasmo() {
  return NumeroFasesMetalicas + static_cast<int>(hipotesis_losas_modelo().size()) + 1;
}

std::string carpeta_modelo_vasmo(bool fisurado) {
  return CarpetaProyecto + NombreObra + (fisurado ? "F.$VM\\" : "NF.$VM\\");
}

std::string base_modelo_vasmo(bool fisurado) {
  return carpeta_modelo_vasmo(fisurado) + NombreObra + (fisurado ? "F" : "N");
}

void comprueba_carga_muerta_uniforme(bool& uniforme, double& valor) {
  const TCargasCpa& c = CargasTablero;
  uniforme = true;
  for (int s = 2; s <= NumeroVanos; ++s)
    uniforme = uniforme && c.carga_muerta_repartida[s] == c.carga_muerta_repartida[1] &&
               c.carga_muerta_lineal_1[s] == c.carga_muerta_lineal_1[1] &&
               c.carga_muerta_lineal_2[s] == c.carga_muerta_lineal_2[1] &&
               c.carga_muerta_lineal_3[s] == c.carga_muerta_lineal_3[1];
  for (int k = 2; k <= NumeroVanos * DivisionesVano; ++k)
    uniforme = uniforme && AnchoTableroPuntos[k] == AnchoTableroPuntos[1];
  valor = 0.0;
  if (uniforme)
    valor = c.carga_muerta_repartida[1] * AnchoTableroPuntos[1] / 100.0 +
            c.carga_muerta_lineal_1[1] + c.carga_muerta_lineal_2[1] + c.carga_muerta_lineal_3[1];
}

double carga_muerta_vano(int s) {
  const TCargasCpa& c = CargasTablero;
  double ancho = 0.0;
  for (int p = 1; p <= DivisionesVano; ++p) ancho += AnchoTableroPuntos[(s - 1) * DivisionesVano + p];
  ancho /= DivisionesVano;
  return c.carga_muerta_repartida[s] * ancho / 100.0 + c.carga_muerta_lineal_1[s] +
         c.carga_muerta_lineal_2[s] + c.carga_muerta_lineal_3[s];
}

void escribe_estructura_vasmo_zevu(bool fisurado) {
  const int nb = barras_vasmo();
  const int medio = DivisionesVano / 2;
  const std::map<int, double> x = abscisas_nudos();
  const std::map<int, double> y = ordenadas_nudos(fisurado);
  const std::vector<carga_tipo_tablero> tipos = cargas_tipo_modelo(fisurado).tipos;

  TArchivoTexto f;
  crea_archivo_zir(f, base_modelo_vasmo(fisurado) + ".MTA");
  for (const char* l : {"**OBRAV3.0", "NOMBRE DE LA OBRA:", "SITUACION:", "PROPIEDAD:", "FECHA:"})
    f.escribe_linea(l);
  f.escribe_linea(entero_a_texto(nb + 1) + "\t\tn_nudos");
  f.escribe_linea(entero_a_texto(nb) + "\t\tn_barras");
  f.escribe_linea(entero_a_texto(NumeroVanos + 1) + "\t\tn_apoyos");
  f.escribe_linea(entero_a_texto(static_cast<long long>(tipos.size())) + "\t\tn_cargas_tipo");
  f.escribe_linea("1\t\tn_sec_int");
  f.escribe_linea(entero_a_texto(hipotesis_cargas_muertas_vasmo()) + "\t\tn_hipotesis");
  f.escribe_linea();

  f.escribe_linea("**COOR");
  for (int k = 1; k <= nb + 1; ++k) {
    f.escribe_linea(formatea_fijo(x.at(k), 3, 1));
    f.escribe_linea(formatea_fijo(y.at(k), 3, 1));
  }
  f.escribe_linea();

  // The horizontal restraint goes to the start of the span erected first.
  double primera = kTiempoInicialApoyoFijo;
  int nudo_fijo = 1;
  f.escribe_linea("**BARRAS");
  for (int b = 1; b <= nb; ++b) {
    const double activacion = TiempoFaseMetalica[2 * b - 1];
    if ((2 * b - 2) % DivisionesVano == 0 && activacion < primera) {
      primera = activacion;
      nudo_fijo = b;
    }
    f.escribe_linea(entero_a_texto(b));
    f.escribe_linea(entero_a_texto(b + 1));
    f.escribe_linea(f2(activacion, 2) + " " + f2(kTiempoRetiradaBarra, 2));
  }
  f.escribe_linea();

  f.escribe_linea("**CARGASTIPO");
  for (std::size_t i = 0; i < tipos.size(); ++i) {
    f.escribe_linea(i == 0 ? "4\t\tNúmero de cargas tipo" : "4");
    f.escribe_linea(formatea_fijo(tipos[i].valor, tipos[i].decimales, 5) + "\t\tCarga tipo " +
                    entero_a_texto(static_cast<long long>(i + 1)) + ":" + tipos[i].descripcion);
    f.escribe_linea("90");
    f.escribe_linea("0");
    f.escribe_linea("0");
  }
  f.escribe_linea();

  f.escribe_linea("**COACCIONES");
  for (int s = 1; s <= NumeroVanos + 1; ++s) {
    const int nudo = (s - 1) * medio + 1;
    f.escribe_linea(entero_a_texto(nudo) + "\t\tNudo de apoyo");
    f.escribe_linea(nudo == nudo_fijo ? "1.0E+30\t\tCx" : "0.0E+30\t\tCx");
    f.escribe_linea("1.0E+30\t\tCy");
    f.escribe_linea("0.0E+30\t\tRot");
  }
  f.cierra();
}

void escribe_hipotesis_acero_vasmo(bool fisurado) {
  const cargas_tipo_vasmo cargas = cargas_tipo_modelo(fisurado);
  for (int k = 1; k <= NumeroFasesMetalicas; ++k) {
    const long long codigo = centesimas(0.25 * k - 0.02);
    escribe_archivo_hipotesis(
        fisurado, k, "Fase " + entero_a_texto(k) + "  de la estructura met\u00A0lica",
        kEtiquetaBarrasAcero, [&](int b) {
          // A bar takes its self-weight in the phase that activates it, that of its first deck
          // bar (the structure file's activation time), so every bar is loaded once, when it
          // enters the model. (Listing only the bars whose two deck bars both carry the phase's
          // code left weightless a bar split between two phases by a block starting on an even
          // deck bar.)
          std::vector<std::string> tipos;
          if (centesimas(TiempoFaseMetalica[2 * b - 1]) == codigo)
            tipos.push_back(entero_a_texto(cargas.tipo(1, b)) + kLineaPesoMetalico);
          return tipos;
        });
  }
}

void escribe_hipotesis_losas_vasmo(bool fisurado) {
  const cargas_tipo_vasmo cargas = cargas_tipo_modelo(fisurado);
  const std::vector<hipotesis_losas_vasmo> hipotesis = hipotesis_losas_modelo();
  const auto contiene = [](const std::vector<int>& fases, int fase) {
    return std::find(fases.begin(), fases.end(), fase) != fases.end();
  };
  for (std::size_t i = 0; i < hipotesis.size(); ++i) {
    const hipotesis_losas_vasmo& h = hipotesis[i];
    escribe_archivo_hipotesis(
        fisurado, NumeroFasesMetalicas + static_cast<int>(i) + 1,
        nombre_hipotesis_losas(h, "  "), kEtiquetaBarrasLosas, [&](int b) {
          // The slabs of a bar are those its first deck bar gets.
          std::vector<std::string> tipos;
          if (contiene(h.fases_inferior, FaseLosaInferiorBarra[2 * b - 1]))
            tipos.push_back(entero_a_texto(cargas.tipo(2, b)) + kLineaLosaInferior);
          if (contiene(h.fases_tablero, FaseTableroBarra[2 * b - 1]))
            tipos.push_back(entero_a_texto(cargas.tipo(3, b)) + kLineaTablero);
          return tipos;
        });
  }
}

void escribe_hipotesis_cargas_muertas_vasmo(bool fisurado) {
  bool uniforme = false;
  double valor = 0.0;
  comprueba_carga_muerta_uniforme(uniforme, valor);
  const cargas_tipo_vasmo cargas = cargas_tipo_modelo(fisurado);
  escribe_archivo_hipotesis(fisurado, hipotesis_cargas_muertas_vasmo(), "Cargas muertas",
                            kEtiquetaBarrasLosas, [&](int b) {
    return std::vector<std::string>{
        entero_a_texto(cargas.tipo(tipo_carga_muerta(uniforme, b), b)) + kLineaCargaMuerta};
  });
}

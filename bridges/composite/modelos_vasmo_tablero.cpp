// The structure and load files of the deck's two time-dependent models. The data file and its
// section blocks are in datos_vasmo_tablero.cpp.

#include "bridges/composite/modelos_vasmo_tablero.hpp"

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
int hipotesis_cargas_muertas() {
  return NumeroFasesMetalicas + NumeroFasesLosaInferior + NumeroFasesTablero + 1;
}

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

struct carga_tipo_tablero {
  double valor;
  std::string texto;
};

// The count label of the loaded bars: the steel phases write it with "ú", the slab phases and the
// dead load with the byte of an older code page that reads "£" in this one, as the files have
// always carried it (readers skip the label).
const std::string kEtiquetaBarrasAcero = "\t\tNúmero de barras cargadas";
const std::string kEtiquetaBarrasLosas = "\t\tN£mero de barras cargadas";

// Writes a load file: its title, no nodal loads, the loaded bars with one load type each
// (`tipo_barra` gives the type line of bar b, empty for a bar not loaded), no movements.
template <typename TipoBarra>
void escribe_archivo_hipotesis(bool fisurado, int hipotesis, const std::string& titulo,
                               const std::string& etiqueta_barras, TipoBarra tipo_barra) {
  std::vector<std::pair<int, std::string>> cargadas;
  for (int b = 1; b <= barras_vasmo(); ++b) {
    std::string tipo = tipo_barra(b);
    if (!tipo.empty()) cargadas.emplace_back(b, std::move(tipo));
  }
  TArchivoTexto f;
  crea_archivo_zir(f, base_modelo_vasmo(fisurado) + entero_a_texto(hipotesis) + ".HIP");
  f.escribe_linea(titulo);
  f.escribe_linea("**NUDOSCAR");
  f.escribe_linea("0");
  f.escribe_linea("**CARGASBAR");
  f.escribe_linea(entero_a_texto(static_cast<long long>(cargadas.size())) + etiqueta_barras);
  for (const auto& [b, tipo] : cargadas) {
    f.escribe_linea(entero_a_texto(b) + "\t\tBarra cargada");
    f.escribe_linea("1");
    f.escribe_linea(tipo);
  }
  f.escribe_linea("**MOV_VERT_APOYOS");
  f.escribe_linea("0");
  f.escribe_linea("**CAMBIA_APOYO");
  f.escribe_linea("0");
  f.cierra();
}

// Hundredths of a time, the resolution at which steel-phase times are compared.
long long centesimas(double t) { return redondea_par(t * 100.0); }

// The bars of a slab phase are those whose first deck bar that phase casts. (Taken by the date,
// a first deck bar's date within 1e-5 of the phase's, two phases cast on the same day each
// loaded the bars of both.)
void escribe_hipotesis_losa(int fase, int hipotesis, bool fisurado,
                            const TablaFija<int, 1, kMaxBarrasProceso>& fases,
                            const std::string& titulo, const std::string& tipo) {
  escribe_archivo_hipotesis(fisurado, hipotesis, "Fase " + entero_a_texto(fase) + titulo,
                            kEtiquetaBarrasLosas, [&](int b) {
                              return fases[2 * b - 1] == fase ? tipo : std::string();
                            });
}

}  // namespace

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
  const std::map<int, double> y = ordenadas_nudos(fisurado);
  std::map<int, double> x;
  x[1] = 0.0;
  for (int k = 2; k <= nb + 1; ++k) {
    const int s = (k - 2) / medio + 1;
    x[k] = x[k - 1] + LongitudVano[s] / medio;
  }
  bool uniforme = false;
  double valor = 0.0;
  comprueba_carga_muerta_uniforme(uniforme, valor);
  std::vector<carga_tipo_tablero> tipos = {
      {PesoPropioMetalica, "\t\tCarga tipo 1:Peso propio del cajón metálico"},
      {PesoPropioLosaInferior, "\t\tCarga tipo 2:Peso propio de la losa inferior"},
      {PesoPropioLosaSuperior, "\t\tCarga tipo 3:Peso propio de la losa superior"}};
  if (uniforme) {
    tipos.push_back({valor, "\t\tCarga tipo 4:Carga muerta en los vanos"});
  } else {
    for (int s = 1; s <= NumeroVanos; ++s)
      tipos.push_back({carga_muerta_vano(s), "\t\tCarga tipo " + entero_a_texto(3 + s) +
                                                 ":Carga muerta en el vano " + entero_a_texto(s)});
  }

  TArchivoTexto f;
  crea_archivo_zir(f, base_modelo_vasmo(fisurado) + ".MTA");
  for (const char* l : {"**OBRAV3.0", "NOMBRE DE LA OBRA:", "SITUACION:", "PROPIEDAD:", "FECHA:"})
    f.escribe_linea(l);
  f.escribe_linea(entero_a_texto(nb + 1) + "\t\tn_nudos");
  f.escribe_linea(entero_a_texto(nb) + "\t\tn_barras");
  f.escribe_linea(entero_a_texto(NumeroVanos + 1) + "\t\tn_apoyos");
  f.escribe_linea(entero_a_texto(static_cast<long long>(tipos.size())) + "\t\tn_cargas_tipo");
  f.escribe_linea("1\t\tn_sec_int");
  f.escribe_linea(entero_a_texto(hipotesis_cargas_muertas()) + "\t\tn_hipotesis");
  f.escribe_linea();

  f.escribe_linea("**COOR");
  for (int k = 1; k <= nb + 1; ++k) {
    f.escribe_linea(formatea_fijo(x[k], 3, 1));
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
    f.escribe_linea(formatea_fijo(tipos[i].valor, 3, 5) + tipos[i].texto);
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
          const bool en_fase = centesimas(TiempoFaseMetalica[2 * b - 1]) == codigo;
          return en_fase ? std::string("1\t\tCarga tipo:Peso propio del caj¢n met\u00A0lico")
                         : std::string();
        });
  }
}

void escribe_hipotesis_losa_inferior_vasmo(int /*elementos*/, int fase, bool fisurado,
                                           double /*tiempo*/) {
  escribe_hipotesis_losa(fase, NumeroFasesMetalicas + fase, fisurado, FaseLosaInferiorBarra,
                         "  de la losa inferior", "2\t\tCarga tipo:Peso propio de losa inferior");
}

void escribe_hipotesis_tablero_vasmo(int /*elementos*/, int fase, bool fisurado,
                                     double /*tiempo*/) {
  escribe_hipotesis_losa(fase, NumeroFasesMetalicas + NumeroFasesLosaInferior + fase, fisurado,
                         FaseTableroBarra, "  del tablero",
                         "3\t\tCarga tipo:Peso propio del tablero");
}

void escribe_hipotesis_cargas_muertas_vasmo(bool fisurado) {
  bool uniforme = false;
  double valor = 0.0;
  comprueba_carga_muerta_uniforme(uniforme, valor);
  const int medio = DivisionesVano / 2;
  escribe_archivo_hipotesis(fisurado, hipotesis_cargas_muertas(), "Cargas muertas",
                            kEtiquetaBarrasLosas, [&](int b) {
    const int tipo = uniforme ? 4 : 3 + ((b - 1) / medio + 1);
    return entero_a_texto(tipo) + "\t\tCarga tipo:Carga muerta";
  });
}

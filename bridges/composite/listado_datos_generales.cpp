// General-data listing of the composite-bridge pre-process.

#include "bridges/composite/listado_datos_generales.hpp"

#include <algorithm>
#include <array>
#include <numbers>
#include <string>
#include <vector>

#include "bridges/composite/combinaciones_km.hpp"
#include "bridges/composite/dibujo_escala.hpp"
#include "bridges/composite/lectores_combinaciones.hpp"
#include "bridges/composite/leyes_seccion_mixta.hpp"
#include "bridges/composite/modelo_tablero.hpp"
#include "bridges/composite/proceso_constructivo.hpp"
#include "bridges/composite/seccion_mixta.hpp"
#include "bridges/composite/seccion_tablero.hpp"
#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/ayudas_puentes.hpp"
#include "common/bloques_clave.hpp"
#include "common/cpa_cargas.hpp"
#include "common/lectura_numeros.hpp"
#include "common/listados.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/texto.hpp"

namespace {

// Margin, 74 "_" and the line end.
void separador(TArchivoTexto& f) {
  escribe_sangria_zevu(f);
  escribe_separador_zevu(f);
}

constexpr int kModuloGeneracionListado = 1;

void linea(TArchivoTexto& f, const std::string& texto) {
  escribe_sangria_zevu(f);
  f.escribe_linea(texto);
}

// Header, two empty lines, the section's title (and the line that completes it) and an empty
// line.
void inicio_seccion(TArchivoTexto& f, const std::string& titulo, const std::string& nota = "") {
  escribe_cabecera_listado(f, TituloProyecto, kModuloGeneracionListado, kSangriaListadoTablero);
  f.escribe_linea();
  f.escribe_linea();
  linea(f, titulo);
  if (!nota.empty()) linea(f, nota);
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

// One kind of phase of the construction process: its count, the framed heads and per phase the
// number with its date, then one line per block of bars.
void fases_proceso(TArchivoTexto& f, const std::string& titulo, const std::string& cabeza,
                   const std::vector<fase_proceso_leida>& fases, bool metalicas) {
  linea(f, titulo + formatea_fijo(static_cast<int>(fases.size()), 0, 8));
  f.escribe_linea();
  separador(f);
  linea(f, cabeza);
  linea(f, "               [d¡as]            ");
  separador(f);
  int p = 0;
  for (const fase_proceso_leida& fase : fases) {
    ++p;
    // The steel is erected at time 0 of the process.
    linea(f, formatea_fijo(p, 0, 2) + std::string(8, ' ') + "\t" +
                 (metalicas ? std::string("0.0") : formatea_fijo(fase.fecha, 1, 1)));
    for (const auto& [primera, ultima] : fase.bloques)
      linea(f, formatea_fijo(primera, 0, 50) + ".." + formatea_fijo(ultima, 0, 1));
  }
  f.escribe_linea();
}

void datos_proceso_constructivo(TArchivoTexto& f) {
  const proceso_constructivo_leido p = lee_fases_proceso_constructivo();
  inicio_seccion(f, "DATOS PROCESO CONSTRUCTIVO");
  fases_proceso(f, "No. Fases de estructura met\u00A0lica:",
                "Fase         fecha colocación.          barras nuevas  ", p.metalicas, true);
  const std::string hormigonado = "Fase         fecha hormigonado          barras nuevas  ";
  fases_proceso(f, "No. Fases de hormigonado de losa inferior:", hormigonado, p.losa_inferior,
                false);
  fases_proceso(f, "No. Fases de hormigonado de losa superior:", hormigonado, p.tablero, false);
  f.escribe_linea("\f");
}

// Heads of one part table of a section type, framed, then its rows and an empty line.
void tabla_partes(TArchivoTexto& f, const std::string& cabeza, const std::string& unidades,
                  const std::vector<std::string>& filas) {
  separador(f);
  linea(f, cabeza);
  linea(f, unidades);
  separador(f);
  for (const std::string& fila : filas) linea(f, fila);
  f.escribe_linea();
}

// A real of a tab-separated row: 2 decimals, no leading blanks.
std::string valor_tab(double x) { return "\t" + formatea_fijo(x, 2, 1); }

// Half of every section type as the data file defines it: concrete slabs, steel plates and
// reinforcement layers, each kind in its own table; then the legend of the plate kinds.
void datos_secciones_tipo(TArchivoTexto& f) {
  inicio_seccion(f, "DATOS SECCIONES TIPO TABLERO:",
                 "Los datos que se muestran son de 1/2 sección");
  for (int k = 1; k <= NumeroSeccionesTipo; ++k) {
    lee_seccion_mixta_tipo(ArchivoDatos, SeccionMixtaActual, k);
    std::vector<std::string> hormigon, acero, armadura;
    for (int i = 1; i <= SeccionMixtaActual.n_partes; ++i) {
      const parte_mixta& p = SeccionMixtaActual.partes[i];
      if (p.tipo == "HO") {
        std::string t = (p.b3 > 0.0 ? "Sup" : "Inf") + formatea_fijo(p.b1, 2, 11);
        for (double v : {p.b2, p.b3, p.b4, p.e1, p.e2, p.e3, p.cota, p.desplazamiento})
          t += formatea_fijo(v, 2, 7);
        hormigon.push_back(t);
      } else if (p.tipo == "AE") {
        // Widths in mm (held in cm), the angle in degrees (held in radians).
        acero.push_back(valor_tab(p.espesor * 10.0) + valor_tab(p.altura * 10.0) +
                        valor_tab(p.angulo * 180.0 / std::numbers::pi) + valor_tab(p.cota) +
                        valor_tab(p.desplazamiento) + "\t" + formatea_fijo(p.clase, 0, 1) +
                        "\t" + formatea_fijo(p.valor_adicional, 0, 1));
      } else if (p.tipo == "RP") {
        armadura.push_back(valor_tab(p.ancho) + valor_tab(p.cota));
      }
    }
    linea(f, "TIPO: " + formatea_fijo(k, 0, 1));
    f.escribe_linea();
    tabla_partes(f, "Hormigón   b1     b2     b3     b4     h1     h2     h3     yo     xo",
                 "          (cm)   (cm)   (cm)   (cm)   (cm)   (cm)   (cm)   (cm)   (cm)",
                 hormigon);
    tabla_partes(f, "Acero\tb/e\th\tángulo\tyo\txo\ttipo\tn_rig",
                 "estr.\t(mm)\t(mm)\t(grados)\t(cm)\t(cm)", acero);
    tabla_partes(f, "Armadura\tA\tyo", "pasiva  \t(cm2)\t(cm)", armadura);
  }
  linea(f, "Leyenda.");
  linea(f, "       Comportamiento tipo:");
  for (const char* l :
       {"0 = Platabanda superior", "1 = Alma", "2 = Fondo met\u00A0lico", "3 = Fondo mixto (chapa)",
        "4 = Fondo-c\u201Alula", "5 = C\u201Alula", "6 = Rigidizador longitudinal",
        "7 = Platabanda (bij\u00A0cena)"})
    linea(f, std::string(27, ' ') + l);
  f.escribe_linea("\f");
}

// Per span its diaphragm count, then every bar of its assignment lines with the section types
// at its start and at its end, as the data file assigns them.
void situacion_secciones_tipo(TArchivoTexto& f) {
  inicio_seccion(f, "SITUACION DE SECCIONES TIPO DEL TABLERO:");
  separador(f);
  linea(f, "Vano   Num. diafragmas");
  linea(f, "                        Barra    Sección inicio    Sección fin");
  separador(f);
  const auto vano = [&](int s, int m, const std::vector<asignacion_secciones>& l) {
    linea(f, formatea_fijo(s, 0, 4) + formatea_fijo(m, 0, 18));
    for (const asignacion_secciones& a : l)
      for (int b = a.primera; b <= a.ultima; ++b)
        linea(f, formatea_fijo(b, 0, 29) + formatea_fijo(a.inicio, 0, 18) +
                     formatea_fijo(a.fin, 0, 15));
    f.escribe_linea();
  };
  lee_secciones_en_barras(ArchivoDatos, vano);
  f.escribe_linea("\f");
}

// Margin, the type number and its geometry word; a geometry code other than 0, 1 and 2 shows
// `error` with the type number and ends the run.
void tipo_y_geometria(TArchivoTexto& f, int k, const std::string& error) {
  static const char* const kGeometrias[] = {"    circ.", "    rect.", "    poli."};
  const int g = SeccionesTipoPila[k].tipo;
  if (g < 0 || g > 2) detiene_con_mensaje(error + entero_a_texto(k));
  escribe_sangria_zevu(f);
  f.escribe(formatea_fijo(k, 0, 3) + kGeometrias[g]);
}

}  // namespace

void escribe_secciones_tipo_pilas_dat(TArchivoTexto& f) {
  separador(f);
  f.escribe_linea();
  linea(f, "Tipo   geom.  rect  b       h       b0      h0      n_fustes   sep_fustes");
  linea(f, "              circ  d               d0");
  linea(f, "              poli  xe      ye      xi      yi");
  linea(f, "                   [m]     [m]      [m]     [m]                  [m]           ");
  separador(f);
  f.escribe_linea();
  const auto v = [](double x, int ancho) { return formatea_fijo(x, 2, ancho); };
  for (int k = 1; k <= NumeroSeccionesTipoPila; ++k) {
    const seccion_pila& p = SeccionesTipoPila[k];
    tipo_y_geometria(f, k, "Error en la definición de la sección tipo ");
    const std::string fustes = formatea_fijo(p.num_fustes, 0, 8) + v(p.separacion_fustes, 13);
    if (p.tipo != 2) {
      // A circle holds its diameters in b and b0, and 0 in h and h0.
      f.escribe_linea(v(p.ancho, 10) + v(p.canto, 8) + v(p.ancho_interior, 8) +
                      v(p.canto_interior, 8) + fustes);
    } else {
      const int ne = p.num_puntos_exterior;
      const int ni = p.num_puntos_interior;
      const std::string interior =
          ni > 0 ? v(p.x_interior[1], 8) + v(p.y_interior[1], 8) : std::string(16, ' ');
      f.escribe_linea(v(p.x_exterior[1], 10) + v(p.y_exterior[1], 8) + interior + fustes);
      for (int j = 2; j <= std::max(ne, ni); ++j) {
        std::string t;
        if (j <= ne) t = v(p.x_exterior[j], 22) + v(p.y_exterior[j], 8);
        if (j <= ni) t += v(p.x_interior[j], j <= ne ? 8 : 38) + v(p.y_interior[j], 8);
        linea(f, t);
      }
    }
    f.escribe_linea();
  }
}

void escribe_armaduras_pilas_dat(TArchivoTexto& f) {
  separador(f);
  f.escribe_linea();
  linea(f, "Tipo   geom.  rect  nb_h_ext      nb_b_ext      nb_h_int       nb_b_int");
  linea(f, "              circ  nb_tot_ext                  nb_tot_int");
  linea(f, "              poli  nb_lad_ext                  nb_lad_int");
  separador(f);
  f.escribe_linea();
  const auto n = [](int x, int ancho) { return formatea_fijo(x, 0, ancho); };
  for (int k = 1; k <= NumeroSeccionesTipoPila; ++k) {
    const seccion_pila& p = SeccionesTipoPila[k];
    tipo_y_geometria(f, k, "Error en la definición del tipo de sección ");
    const int ne = p.num_puntos_exterior;
    const int ni = p.num_puntos_interior;
    if (p.tipo == 1) {
      // Faces 1 and 3 run along b, 2 and 4 along h.
      std::string t = n(p.barras_exterior[2], 15) + n(p.barras_exterior[1], 12);
      if (p.ancho_interior != 0.0 && p.canto_interior != 0.0)
        t += n(p.barras_interior[2], 12) + n(p.barras_interior[1], 12);
      f.escribe_linea(t);
    } else if (p.tipo == 0) {
      const auto total = [](const TablaFija<std::int32_t, 1, kMaxPuntosSeccionPila>& b, int m) {
        int suma = 0;
        for (int j = 1; j <= m; ++j) suma += b[j];
        return suma;
      };
      std::string t = n(total(p.barras_exterior, ne), 15);
      if (p.ancho_interior != 0.0) t += n(total(p.barras_interior, ni), 26);
      f.escribe_linea(t);
    } else {
      const int lados = std::max(ne, ni);
      // A polygon without sides still ends its type's row.
      if (lados == 0) f.escribe_linea();
      for (int j = 1; j <= lados; ++j) {
        std::string t;
        if (j > 1) {
          escribe_sangria_zevu(f);
          t = std::string(12, ' ');
        }
        if (j <= ne) t += n(p.barras_exterior[j], 15);
        if (j <= ni) t += n(p.barras_interior[j], j <= ne ? 26 : 41);
        f.escribe_linea(t);
      }
    }
    f.escribe_linea();
  }
}

void escribe_pilas_dat(TArchivoTexto& f, bool tramos_sin_altura) {
  separador(f);
  f.escribe_linea();
  linea(f, "apoyo       altura    abscisa       tipo sec");
  linea(f, "              [m]       [m]                  ");
  separador(f);
  f.escribe_linea();
  const int apoyos = NumeroVanos + 1;
  for (int i = 1; i <= apoyos; ++i) {
    const definicion_pila& p = Pilas[i];
    const std::string etiqueta = i == 1        ? "  E- 1 "
                                 : i == apoyos ? "  E- 2 "
                                               : "  P-" + formatea_fijo(i - 1, 0, 2) + " ";
    const auto tramo = [&](int k) {
      return formatea_fijo(p.cota[k], 2, 10) + formatea_fijo(p.tipo_seccion[k], 0, 10);
    };
    const int tramos = tramos_sin_altura || p.altura != 0.0 ? p.num_secciones : 0;
    std::string t = etiqueta + formatea_fijo(p.altura, 2, 10);
    if (tramos > 0) t += tramo(1);
    linea(f, t);
    for (int k = 2; k <= tramos; ++k) linea(f, std::string(17, ' ') + tramo(k));
    f.escribe_linea();
  }
}

void escribe_apoyos_dat(TArchivoTexto& f) {
  separador(f);
  linea(f, "  Apoyo   Esv.    NNeop    Hapoy    Aapoy    Bapoy    tipo_ap   hneta");
  linea(f, "          [g]              [mm]      [mm]     [mm]               [mm]");
  linea(f, "                  Neop#    XNeop");
  linea(f, "                            [m]");
  separador(f);
  f.escribe_linea();
  const int apoyos = NumeroVanos + 1;
  const TApoyosCpa& a = ApoyosTablero;
  for (int i = 1; i <= apoyos; ++i) {
    const std::string etiqueta = i == 1        ? "  E- 1"
                                 : i == apoyos ? "  E- 2"
                                               : "  P-" + formatea_fijo(i - 1, 0, 2);
    // The skew in grads from the angle with the axis in degrees.
    std::string t = etiqueta + formatea_fijo(100.0 - EsviajeApoyos[i] / 0.9, 3, 8) +
                    formatea_fijo(a.num_neoprenos[i], 0, 8) + formatea_fijo(a.altura[i], 2, 10) +
                    formatea_fijo(a.dimension_longitudinal[i], 2, 10) +
                    formatea_fijo(a.dimension_transversal[i], 2, 10) +
                    formatea_fijo(a.tipo[i], 0, 8);
    if (a.tipo[i] == 0 || a.tipo[i] == 1) t += formatea_fijo(a.altura_neta[i], 2, 10);
    linea(f, t);
    for (int n = 1; n <= a.num_neoprenos[i] && n <= kMaxNeoprenosApoyo; ++n)
      linea(f, std::string(14, ' ') + formatea_fijo(n, 0, 8) +
                   formatea_fijo(a.coordenadas[i][n], 2, 10));
  }
}

void escribe_apoyos_provisionales_dat(TArchivoTexto& f) {
  separador(f);
  linea(f, "  Apoyo        NNeop      tipo");
  linea(f, "               Neop#      XNeop");
  linea(f, "                           [m]");
  separador(f);
  f.escribe_linea();
  const int apoyos = NumeroVanos + 1;
  for (int i = 1; i <= apoyos; ++i) {
    const std::string etiqueta = i == 1        ? "  E-1 "
                                 : i == apoyos ? "  E-2 "
                                               : "  P-" + formatea_fijo(i - 1, 0, 2);
    const int n = NumeroApoyosProvisionales[i];
    linea(f, etiqueta + formatea_fijo(n, 0, 13) +
                 formatea_fijo(ApoyosTablero.tipo_provisional[i], 0, 9));
    for (int k = 1; k <= n && k <= kMaxApoyosProvisionales; ++k)
      linea(f, std::string(11, ' ') + formatea_fijo(k, 0, 8) +
                   formatea_fijo(XApoyosProvisionales[i][k], 2, 12));
  }
}

void escribe_comportamiento_diferido_dat(TArchivoTexto& f) {
  separador(f);
  linea(f, " Def. reológicas ");
  linea(f, "     [1E+6]    ");
  separador(f);
  f.escribe_linea();
  linea(f, formatea_fijo(DeformacionReologica * 1000000.0, 0, 10));
}

namespace {

// A section whose table a shared writer lists: its title, the table, a form feed.
void seccion_dat(TArchivoTexto& f, const char* titulo, void (*tabla)(TArchivoTexto&)) {
  inicio_seccion(f, titulo);
  tabla(f);
  f.escribe_linea("\f");
}

// Strengths and moduli as the model holds them (kg/cm2), each value under its head; the cover
// in cm.
void datos_materiales(TArchivoTexto& f) {
  inicio_seccion(f, "CARACTERISTICAS DE LOS MATERIALES Y COEFICIENTES DE PONDERACION");
  separador(f);
  linea(f, " fck28_tab    fck28_alzados  fck28_cim       GammaC");
  linea(f, "   fyk             Es                        GammaS");
  linea(f, "   fpk             Ep                        GammaP");
  linea(f, "   fsk             Ea                        Gammas");
  linea(f, " [kg/cm2]       [kg/cm2]");
  separador(f);
  f.escribe_linea();
  const auto v = [](double x, int ancho) { return formatea_fijo(x, 2, ancho); };
  linea(f, v(FckHormigon, 10) + v(FckPilas, 17) + v(FckCimentacion, 11) + v(GammaHormigon, 13));
  linea(f, v(FykArmadura, 10) + v(ModuloArmadura, 17) + v(GammaArmadura, 24));
  linea(f, v(FpkPretensado, 10) + v(ModuloPretensado, 17) + v(GammaPretensado, 24));
  linea(f, v(FyAcero, 10) + v(ModuloAcero, 17) + v(GammaAcero, 24));
  f.escribe_linea();
  f.escribe_linea();
  linea(f, "Recubrimiento [cm]: " + formatea_fijo(Recubrimiento * 100.0, 1, 3));
  f.escribe_linea("\f");
}

// The eccentricities a span's vehicle line holds: one per vehicle, two with fewer than two
// vehicles (the two sides the single vehicle is placed at).
int excentricidades_vano(int s) {
  const int m = CargasTablero.carros_vano[s];
  return std::min(m <= 1 ? 2 : m, kMaxCarrosVano);
}

// The uniform live load and the first design vehicle's weight; per span the extreme vehicle
// eccentricities and the dead loads; the temperatures and the settlement (cm, held in m), as the
// load store holds them (t, m).
void datos_cargas_listado(TArchivoTexto& f) {
  const TCargasCpa& c = CargasTablero;
  const auto v = [](double x, int ancho) { return formatea_fijo(x, 2, ancho); };
  inicio_seccion(f, "CARGAS CONSIDERADAS");
  separador(f);
  linea(f, "    sc       Carro        ");
  linea(f, "  [t/m2]      [t]");
  separador(f);
  f.escribe_linea();
  // A job without design vehicles lists a vehicle of no weight.
  const double carro = CarrosTipo.empty() ? 0.0 : peso_total_camion(CarrosTipo[0]);
  linea(f, v(c.sobrecarga_uniforme, 8) + v(carro, 10));
  f.escribe_linea();
  f.escribe_linea();
  separador(f);
  linea(f, "Vano    ECMax  ECMin");
  linea(f, "         [m]    [m]");
  linea(f, "         cmr    cml1   exc1     cml2     exc2      cml3     exc3");
  linea(f, "        [t/m2]  [t/m]   [m]     [t/m]     [m]      [t/m]     [m]");
  separador(f);
  f.escribe_linea();
  for (int s = 1; s <= NumeroVanos; ++s) {
    double maxima = c.excentricidades[s][1];
    double minima = maxima;
    for (int j = 2; j <= excentricidades_vano(s); ++j) {
      maxima = std::max(maxima, c.excentricidades[s][j]);
      minima = std::min(minima, c.excentricidades[s][j]);
    }
    linea(f, formatea_fijo(s, 0, 4) + v(maxima, 8) + v(minima, 8));
    linea(f, std::string(4, ' ') + v(c.carga_muerta_repartida[s], 8) +
                 v(c.carga_muerta_lineal_1[s], 8) + v(c.excentricidad_lineal_1[s], 8) +
                 v(c.carga_muerta_lineal_2[s], 8) + v(c.excentricidad_lineal_2[s], 9) +
                 v(c.carga_muerta_lineal_3[s], 9) + v(c.excentricidad_lineal_3[s], 9));
  }
  f.escribe_linea();
  f.escribe_linea();
  linea(f, "Cargas T\u201Armicas");
  f.escribe_linea();
  separador(f);
  linea(f, "  Inc(t) Hormigón      Inc(t) Acero");
  linea(f, "  [grad cent]          [grad cent]");
  separador(f);
  linea(f, v(c.temperatura_hormigon, 10) + v(c.temperatura_acero, 20));
  f.escribe_linea();
  f.escribe_linea();
  linea(f, "Asiento Diferencial Considerado [cm]: " + formatea_fijo(DescensoApoyos * 100.0, 1, 3));
  f.escribe_linea("\f");
}

// The load-test truck: its axles, the wheel spacing, width, length and both overhangs (the rear
// one what the length leaves after the front overhang and the spacings), then one row per axle
// with its load and its distance to the axle before it.
void datos_camion_prueba(TArchivoTexto& f) {
  const camion& c = CamionPruebaCarga;
  const std::array<double, 4>& d = DimensionesCamionPrueba;
  const auto v = [](double x) { return formatea_fijo(x, 2, 1); };
  double separaciones = 0.0;
  for (int j = 1; j <= c.num_ejes - 1; ++j) separaciones += c.separacion[j];
  inicio_seccion(f, "DATOS DEL CAMION DE LA PRUEBA DE CARGA");
  linea(f, "Nº de ejes del camión                      : " + formatea_fijo(c.num_ejes, 0, 1));
  linea(f, "Dist. transv entre ruedas [m]              : " + v(d[0]));
  linea(f, "Ancho total del camión [m]                 : " + v(d[1]));
  linea(f, "Longitud Total del camion [m]              : " + v(d[2]));
  linea(f, "Dist eje trasero al borde del camión [m]   : " + v(d[2] - d[3] - separaciones));
  linea(f, "Dist eje delentero al borde del camión [m] : " + v(d[3]));
  f.escribe_linea();
  separador(f);
  linea(f, "Eje           Peso     Dist al eje anterior  ");
  linea(f, "              [t]              [m]   ");
  separador(f);
  f.escribe_linea();
  for (int i = 1; i <= c.num_ejes; ++i)
    linea(f, formatea_fijo(i, 0, 3) + formatea_fijo(c.carga_eje[i], 2, 15) +
                 formatea_fijo(c.separacion[i - 1], 2, 17));
  f.escribe_linea("\f");
}

// Per load-test state its trucks: the state's number on its first row, the truck's number, its
// direction, its distance to the origin and its eccentricity; an empty line after each state.
void datos_prueba_carga(TArchivoTexto& f) {
  inicio_seccion(f, "DATOS DE LA PRUEBA DE CARGA");
  separador(f);
  linea(f, "Hip      Camion   Posición    Distancia al origen    Exc.  ");
  linea(f, "                                     [m]             [m]");
  separador(f);
  f.escribe_linea();
  for (int e = 1; e <= NumeroEstadosPrueba; ++e) {
    const estado_prueba& estado = EstadosPrueba[e];
    for (int k = 1; k <= estado.numero_vehiculos; ++k) {
      const vehiculo_estado_prueba& v = estado.vehiculos[k];
      linea(f, (k == 1 ? formatea_fijo(e, 0, 3) : std::string(3, ' ')) + formatea_fijo(k, 0, 10) +
                   (v.codigo == 0 ? "      normal   " : "      invertido") +
                   formatea_fijo(v.valor_1, 2, 12) + formatea_fijo(v.valor_2, 2, 17));
    }
    f.escribe_linea();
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

namespace {

// The factor an alternative's letter selects from the hypothesis's group: K none, P factor 3,
// F factor 4, R factor 5. No other letter has a factor of its own: its factors are listed alone.
double factor_letra(char32_t letra, const TablaFija<double, 1, 6>& g) {
  switch (letra) {
    case U'P':
      return g[3];
    case U'F':
      return g[4];
    case U'R':
      return g[5];
    default:
      return 1.0;
  }
}

// The factor group and the names an envelope lists.
enum class ClaseEnvolvente {
  Servicio,  // serviceability factors; the sixth case named "temperatura"
  Apoyos,    // serviceability factors (bearings, foundation)
  Ultima,    // ultimate factors
};

// One envelope: its head, then per alternative an empty line and one row per flagged load case;
// two empty lines after it.
void envolvente_dat(TArchivoTexto& f, const std::string& titulo, const combinaciones_tablero& c,
                    ClaseEnvolvente clase) {
  escribe_cabecera_envolvente_dat(f, titulo);
  for (int a = 1; a <= c.numero; ++a) {
    f.escribe_linea();
    bool primera = true;
    for (int h = 1; h <= kNumHipotesisTablero; ++h) {
      if (!c.incluidas[a][h]) continue;
      const hipotesis_tablero& hip = HipotesisTablero[h];
      const TablaFija<double, 1, 6>& g = clase == ClaseEnvolvente::Ultima ? hip.elu : hip.els;
      const double m = factor_letra(c.codigos[a][h], g);
      // The serviceability envelopes name the sixth case after the temperature as a whole.
      const std::string nombre = h == 6 && clase == ClaseEnvolvente::Servicio
                                     ? "temperatura" + std::string(10, ' ')
                                     : NombresHipotesis[h];
      linea(f, (primera ? formatea_fijo(a, 0, 5) + std::string(10, ' ') : std::string(15, ' ')) +
                   nombre + formatea_fijo(g[1] * m, 2, 10) + formatea_fijo(g[2] * m, 2, 17));
      primera = false;
    }
  }
  f.escribe_linea();
  f.escribe_linea();
}

void lee_factores_hipotesis() { lee_materiales_elu_els_zevu(CabecerasHipotesisTablero); }

// A form feed on its own line, the listing header and two empty lines.
void nueva_pagina(TArchivoTexto& f) {
  f.escribe_linea("\f");
  escribe_cabecera_listado(f, TituloProyecto, kModuloGeneracionListado, kSangriaListadoTablero);
  f.escribe_linea();
  f.escribe_linea();
}

// A group heading and its empty line.
void titulo_grupo(TArchivoTexto& f, const std::string& titulo) {
  linea(f, titulo);
  f.escribe_linea();
}

}  // namespace

void escribe_combinaciones_dat_zevu(TArchivoTexto& f) {
  lee_factores_hipotesis();
  f.escribe_linea();
  linea(f, "NOTAS: - En el descenso de apoyos se considera una reducción del 60% por ");
  linea(f, "         relajación del hormigón Eeff = Ec/(1+chi*fi)");
  f.escribe_linea(std::string(65, ' '));
  f.escribe_linea();

  linea(f, "1. ESTADO LIMITE DE SERVICIO DEL TABLERO");
  f.escribe_linea();
  f.escribe_linea();
  linea(f, "NOTA: - Junto a la hipótesis de cargas permanentes: peso propio + carga muerta, ");
  linea(f,
        "        con coeficiente de seguridad = 1.00, se consideran las siguientes envolventes:");
  f.escribe_linea();
  f.escribe_linea();
  envolvente_dat(f, "Envolvente: cuasi-permanente", CombinacionesSVCP,
                 ClaseEnvolvente::Servicio);
  envolvente_dat(f, "Envolvente: frecuente", CombinacionesSVFR, ClaseEnvolvente::Servicio);
  envolvente_dat(f, "Envolvente: poco probable", CombinacionesSVPP,
                 ClaseEnvolvente::Servicio);

  nueva_pagina(f);
  titulo_grupo(f, "2. ESTADO LIMITE ULTIMO TABLERO");
  lee_factores_hipotesis();
  {
    // The favourable self-weight takes no ultimate factor in bending.
    CambioFactor peso_propio(HipotesisTablero[1].elu[1]);
    HipotesisTablero[1].elu[1] = 0.0;
    envolvente_dat(f, "Envolvente ELU tablero a flexión", CombinacionesTFLX,
                   ClaseEnvolvente::Ultima);
  }
  envolvente_dat(f, "Envolvente ELU tablero:interacción", CombinacionesINT,
                 ClaseEnvolvente::Ultima);
  // The web distribution factor of the vehicle.
  const double reparto = lee_tensiones_tangenciales(1, "RUD.LOG")[0];
  {
    double& carro = HipotesisTablero[5].elu[2];
    CambioFactor vehiculo(carro);
    carro *= reparto;
    envolvente_dat(f, "Envolvente ELU tablero:almas a cortante", CombinacionesTCOR,
                   ClaseEnvolvente::Ultima);
  }
  linea(f, "NOTA: - El coeficiente de seguridad aplicado a la hipótesis");
  linea(f, "        del carro está afectado por el factor de reparto entre almas: " +
               formatea_fijo(reparto, 2, 3));
  f.escribe_linea();
  f.escribe_linea();

  lee_factores_hipotesis();
  titulo_grupo(f, "3. ENVOLVENTE PARA NEOPRENOS");
  envolvente_dat(f, "Envolvente neoprenos", CombinacionesESPL, ClaseEnvolvente::Apoyos);
  nueva_pagina(f);
  titulo_grupo(f, "4. ENVOLVENTE PARA CIMENTACION");
  envolvente_dat(f, "Envolvente cimentación", CombinacionesECIM, ClaseEnvolvente::Apoyos);
  nueva_pagina(f);
  titulo_grupo(f, "5. ENVOLVENTE ESTADO LIMITE ULTIMO PILAS");
  envolvente_dat(f, "Envolvente ELU pilas", CombinacionesELUP, ClaseEnvolvente::Ultima);
}

void escribe_listado_datos_zevu() {
  TArchivoTexto f;
  const std::string nombre = CarpetaProyecto + NombreObra + ".DAT";
  crea_archivo_zir(f, nombre);
  escribe_o_descarta(coloca_nombre_listado_escritura(nombre), f, [&] {
    datos_generales(f);
    datos_proceso_constructivo(f);
    datos_secciones_tipo(f);
    situacion_secciones_tipo(f);
    seccion_dat(f, "DATOS SECCIONES TIPO PILAS:", escribe_secciones_tipo_pilas_dat);
    seccion_dat(f, "DATOS ARMADURAS SECCIONES TIPO PILAS:", escribe_armaduras_pilas_dat);
    seccion_dat(f, "DATOS PILAS:", [](TArchivoTexto& g) { escribe_pilas_dat(g); });
    seccion_dat(f, "GEOMETRIA APOYOS", escribe_apoyos_dat);
    seccion_dat(f, "GEOMETRIA APOYOS PROVISIONALES PARA SUSTITUCION DE NEOPRENOS",
                escribe_apoyos_provisionales_dat);
    seccion_dat(f, "PARAMETROS DEL COMPORTAMIENTO DIFERIDO", escribe_comportamiento_diferido_dat);
    datos_materiales(f);
    datos_cargas_listado(f);
    if (NumeroEstadosPrueba > 0) {
      datos_camion_prueba(f);
      datos_prueba_carga(f);
    }
    inicio_seccion(f, "DATOS REFERENTES A LAS COMBINACIONES DE HIPOTESIS");
    escribe_combinaciones_dat_zevu(f);
    f.cierra();
  });
}

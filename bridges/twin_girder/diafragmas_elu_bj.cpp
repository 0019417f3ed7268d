/*
 * Checks the support and intermediate diaphragms of a twin-girder deck, with their stiffener
 * posts, at the ultimate limit state and lists the results in BaseObra + ".DFG".
 * posproceso_diafragmas_bj gathers the job data in one DatosDF, loads three envelope texts and
 * then treats each support and up to three places per span. For each diaphragm, envelope forces
 * and a deviation force are set against the resistances through a small frame analysis, and the
 * rows are appended to the listing. The supports must come first, because they leave in DatosDF
 * the slab value ts that the intermediate diaphragms use.
 */
#include "bridges/twin_girder/diafragmas_elu_bj.hpp"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "bridges/twin_girder/datos_obra_bj.hpp"
#include "bridges/twin_girder/etiquetas_barras_bj.hpp"
#include "bridges/twin_girder/geometria_bj.hpp"
#include "bridges/twin_girder/kalmor2_bj.hpp"
#include "bridges/twin_girder/portico_diafragma_bj.hpp"
#include "bridges/twin_girder/replanteo_bj.hpp"
#include "bridges/twin_girder/resistencias_diafragma_bj.hpp"
#include "bridges/twin_girder/tablas_secciones_bj.hpp"
#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/bloques_clave.hpp"
#include "common/lectura_numeros.hpp"
#include "common/listados.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "common/salida_estado.hpp"
#include "common/texto.hpp"

namespace {

constexpr int kCodigoModuloDF = 11;
constexpr int kSangriaDF = 5;
// Field of the section listing that lee_valor_cdg_bj returns as the girder depth; the code below
// treats it as metres.
constexpr int kCampoCantoCdgDF = 16;
// Starting value for the plan radius, which stands wherever calcula_radio_planta_bj leaves it
// unchanged. It is large enough to make curvature negligible: 20 / 200000 = 0.0001 beside the
// fixed 0.015 in fuerza_desvio_diafragma_bj.
constexpr double kRadioRectaDF = 200000.0;

const char* const kLeyendaN = "                    *     |Nd|      >  |Nrd|";
const char* const kLeyendaM = "                    +     |Md|      >  |Mrd|";
const char* const kLeyendaI = "                    ! Interaccion   >  1";

std::string f2_df(double x, int ancho) { return formatea_fijo(x, 2, ancho); }
std::string e_df(int n, int ancho) { return alinea_derecha(entero_a_texto(n), ancho); }

// An envelope text read once, line by line.
struct TextoEnvolventeDF {
  std::string archivo;
  std::vector<std::string> lineas;

  // The whole text is kept in memory because it is searched again for each girder of each
  // diaphragm.
  explicit TextoEnvolventeDF(const std::string& ruta) : archivo(ruta) {
    TArchivoTexto f;
    abre_lectura_zir(f, ruta);
    while (!f.fin_archivo()) lineas.push_back(f.lee_linea());
    f.cierra();
  }
  // An index past the end gives an empty line, so callers may step forward from a match without
  // checking bounds. Such a line has no fields: campo_final_df then reports a read error, and the
  // station scan in esfuerzos_intermedio_df stops.
  std::string linea(std::size_t i) const { return i < lineas.size() ? lineas[i] : std::string(); }
  // Index of the first line holding the element number between blanks; -1 when none does.
  long busca(int elemento) const {
    // The blanks on both sides keep 12 from matching 112 or 120. The search pads each line in the
    // same way, so a number at the very start or end of a line is found too.
    const std::string e = " " + entero_a_texto(elemento) + " ";
    for (std::size_t i = 0; i < lineas.size(); ++i)
      if ((" " + lineas[i] + " ").find(e) != std::string::npos) return static_cast<long>(i);
    return -1;
  }
};

// Field n - desde_final of a line (n its number of blank-separated fields).
double campo_final_df(const std::string& linea, int desde_final, const std::string& mensaje) {
  // Counting from the right gives the same column whatever precedes it on the line, such as an
  // element number. In a line of 9 fields, offsets 5, 3 and 1 pick fields 4, 6 and 8, which the
  // callers use as Nx, Vz and My.
  TCampos c;
  int n = 0;
  separa_campos(linea, ' ', n, c);
  double v = 0.0;
  const int k = n - desde_final;
  // A line with too few fields passes "x", which is no number, so the conversion fails with the
  // caller's message instead of indexing below field 1.
  lee_real(k >= 1 ? c[k] : std::string("x"), v, mensaje);
  return v;
}

int num_campos_df(const std::string& linea) {
  TCampos c;
  int n = 0;
  separa_campos(linea, ' ', n, c);
  return n;
}

std::string mensaje_axil_df(const std::string& archivo, int elemento) {
  return "Error al leer valor de axil Nx en archivo " + ruta_pantalla(archivo) + " en barra " +
         entero_a_texto(elemento);
}

// What this step takes of one block of a ULS mixed-section file.
struct SeccionDF {
  double area_chapa = 0.0;  // b·t of the flange plate, cm2
  double ancho_chapa = 0.0; // b, cm
  double alma = 0.0;        // web thickness, cm
  // Tells a section without a slab part from one whose ts is zero, so that the caller keeps its
  // earlier ts in the first case.
  bool con_ts = false;
  double ts = 0.0;          // m
};

// Finds the block of the section, takes the number of parts from its first line and sorts each
// part by fields 1 and 7: flange plate, web or slab. When several parts are of the same kind, the
// last one read stands.
SeccionDF lee_seccion_df(const std::string& nombre, int seccion, const std::string& mensaje) {
  SeccionDF s;
  TArchivoTexto f;
  abre_lectura_zir(f, CarpetaProyecto + nombre);
  cabecera_log("*SEC_MIX_" + entero_a_texto(seccion), f, "ZIR.LOG");
  TCampos c;
  int n = 0;
  separa_campos(f.lee_linea(), ' ', n, c);
  int partes = 0;
  lee_entero(c[1], partes, mensaje);
  // The end of the file also ends the loop, so a block shorter than its count yields the parts
  // found so far.
  for (int k = 1; k <= partes && !f.fin_archivo(); ++k) {
    separa_campos(f.lee_linea(), ' ', n, c);
    if (c[1] == "2" && (c[7] == "2" || c[7] == "7")) {
      double b = 0.0, t = 0.0;
      lee_real(c[2], b, mensaje);
      lee_real(c[3], t, mensaje);
      s.area_chapa = b * t;
      s.ancho_chapa = b;
    } else if (c[1] == "2" && c[7] == "1") {
      lee_real(c[2], s.alma, mensaje);
    } else if (c[1] == "1") {
      // Field 6 is divided by 100 to bring ts to metres like the depth: 25 becomes 0.25.
      double v = 0.0;
      lee_real(c[6], v, mensaje);
      s.ts = v / 100.0;
      s.con_ts = true;
    }
  }
  f.cierra();
  return s;
}

// SECELUINI holds the section at the start of an element and SECELUFIN the one at its end. At a
// station n between two elements, the two faces are therefore the start of n and the end of n - 1.
SeccionDF lee_inicio_df(int seccion) {
  return lee_seccion_df("SECELUINI.MIX", seccion, "Error al leer de SECELUINI");
}
SeccionDF lee_fin_df(int seccion) {
  return lee_seccion_df("SECELUFIN.MIX", seccion, "Error al leer de SECELUFIN");
}

// Everything the step reads at its start.
struct DatosDF {
  int vanos = 1, divisiones = 10, vigas = 2;
  DiafragmaIntermedio intermedio;
  DiafragmasApoyo apoyos;
  MaterialesBJ materiales;
  std::unique_ptr<TablaReplanteo> replanteo = std::make_unique<TablaReplanteo>();
  std::vector<double> longitudes;  // span s at index s
  double ts = 0.0;                 // left by the support diaphragms for the intermediate ones

  // The absolute value makes left-hand and right-hand curves count alike.
  double radio(int estacion) const {
    double r = kRadioRectaDF;
    calcula_radio_planta_bj(*replanteo, estacion, vanos, r, divisiones);
    return std::fabs(r);
  }
  double separacion(int estacion) const { return (*replanteo)[estacion][kReplanteoSeparacion]; }
  EtiquetasBJ etiquetas() const { return EtiquetasBJ(vanos * divisiones); }
};

// Position of a profile from the bottom of the girder (mm): a position given from the top is
// turned with the girder depth h (m).
double posicion_inferior_df(const PerfilDiafragma& p, double h) {
  // For a girder 2.0 m deep, a profile at 300 mm from the top lies at 2000 - 300 = 1700 mm from
  // the bottom. The depth is first cut to whole millimetres.
  return p.lado == 0 ? std::trunc(h * 1000.0) - p.posicion : p.posicion;
}

using PerfilesDF = TablaFija<PerfilDiafragma, 1, kMaxPerfilesDiafragmaBJ>;

// Gathers the geometry and stiffness of one frame; loads are given later to
// analiza_portico_diafragma_bj. Both perfiles and res are read from index 1 to num_perfiles, so
// res needs num_perfiles + 1 entries and callers clamp the count to what the tables hold.
PorticoDiafragmaBJ portico_df(const std::string& nombre, const DatosDF& d, double h, double ts,
                              double s, double inercia_montante, int num_perfiles,
                              const PerfilesDF& perfiles,
                              const std::vector<ResistenciaDiafragmaBJ>& res, double tolerancia) {
  PorticoDiafragmaBJ p;
  p.nombre = nombre;
  p.canto = h;
  p.ts = ts;
  p.separacion = s;
  p.modulo = d.materiales.modulo_estructural;
  p.inercia_montante = inercia_montante;
  p.num_perfiles = num_perfiles;
  p.tolerancia = tolerancia;
  for (int k = 1; k <= num_perfiles; ++k) {
    p.perfiles[k].posicion = posicion_inferior_df(perfiles[k], h);
    p.perfiles[k].altura_cdg = res[k].seccion.altura_cdg;
    p.perfiles[k].inercia = res[k].seccion.inercia;
  }
  return p;
}

// The blank is as wide as the marks, so the marks that follow keep their columns.
std::string marca_df(bool si, const char* marca) { return si ? marca : "   "; }

// ----- support diaphragms -----

void escribe_cabeza_apoyos_df(TArchivoTexto& f) {
  f.escribe_linea("   DIAFRAGMAS DE APOYOS");
  escribe_blancos(f, 3);
  subraya_linea(f, 3);
  f.escribe_linea("   Apoyo   Diafragma:Perfil                    |Md| max   |Mrd|");
  f.escribe_linea("           Montante:Env      Nd min  Nrd neg   |Md| max   |Mrd|  Interaccion");
  f.escribe_linea("                              [kN]    [kN]     [m.kN]    [m.kN]");
  escribe_blancos(f, 3);
  subraya_linea(f, 3);
  f.escribe_linea();
}

// Bearing forces of support a at node n from the Nx and Vz envelopes.
struct CargasApoyoDF {
  // Two load cases: the lowest axial force with the shear of the same line, and the greatest shear
  // with the axial force of the same line. Shears are kept as absolute values.
  double Nmin = 0.0, VNmin = 0.0, NVmax = 0.0, Vmax = 0.0;
};

// Told for every girder whose element an envelope lacks: gathered over the post-process.
const std::string kDiafragmaSinCalcularDF = "No se ha calculado el diafragma ";

// Goes through the girders twice, once in each envelope, and keeps the worst girder of each. A
// girder missing from a text is reported and left out, and the others still count.
CargasApoyoDF cargas_apoyo_df(const DatosDF& d, const TextoEnvolventeDF& nx,
                              const TextoEnvolventeDF& vz, int a, int n) {
  CargasApoyoDF c;
  for (int g = 1; g <= d.vigas; ++g) {
    const int e = d.etiquetas().conexion(1, g, n);  // the bar over the bearing
    const long i = nx.busca(e);
    if (i < 0) {
      muestra_mensaje_agrupado(kDiafragmaSinCalcularDF,
                               kDiafragmaSinCalcularDF + entero_a_texto(a));
      continue;
    }
    const std::string l = nx.linea(static_cast<std::size_t>(i));
    const double N = campo_final_df(l, 5, mensaje_axil_df(nx.archivo, e));
    const double V =
        campo_final_df(l, 3,
                       "Error al leer valor de cortante Vz en archivo " +
                           ruta_pantalla(nx.archivo) + " en barra " + entero_a_texto(e));
    // Nmin starts at zero, so only negative forces enter. Girders with -350 and -420 give Nmin =
    // -420 and the shear of the second; if none is negative, both values stay zero.
    if (N < c.Nmin) {
      c.Nmin = N;
      c.VNmin = std::fabs(V);
    }
  }
  for (int g = 1; g <= d.vigas; ++g) {
    const int e = d.etiquetas().conexion(1, g, n);  // the bar over the bearing
    const long i = vz.busca(e);
    if (i < 0) {
      muestra_mensaje_agrupado(kDiafragmaSinCalcularDF,
                               kDiafragmaSinCalcularDF + entero_a_texto(a));
      continue;
    }
    const std::string mv = "Error al leer valor de cortante Vz en archivo " +
                           ruta_pantalla(vz.archivo) + " en barra " + entero_a_texto(e);
    double N = 0.0, V = 0.0;
    // The element's first line and the one after it are compared, and the axial force moves
    // together with the larger shear. Shears of -210 and 180 keep the first line, so Vmax can
    // become 210.
    for (int k = 0; k <= 1; ++k) {
      const std::string l = vz.linea(static_cast<std::size_t>(i + k));
      const double Nk = campo_final_df(l, 5, mensaje_axil_df(vz.archivo, e));
      const double Vk = campo_final_df(l, 3, mv);
      if (k == 0 || std::fabs(Vk) > std::fabs(V)) {
        N = Nk;
        V = Vk;
      }
    }
    if (std::fabs(V) > c.Vmax) {
      c.Vmax = std::fabs(V);
      c.NVmax = N;
    }
  }
  return c;
}

// Loads, deviation force, resistances and frame of support a, in that order, followed by its rows.
// Besides writing to the listing it may change d.ts, which is why d is not const here.
void diafragma_apoyo_df(DatosDF& d, const TextoEnvolventeDF& nx, const TextoEnvolventeDF& vz,
                        int a, SalidaEstado* accion) {
  // Station over the support: with 10 divisions per span, supports 1, 2 and 3 stand at stations 1,
  // 11 and 21.
  const int n = (a - 1) * d.divisiones + 1;
  const std::string ta = entero_a_texto(a);
  const bool primero = a == 1, ultimo = a == d.vanos + 1;

  muestra_en_salida(accion, "Calculando cargas sobre diafragma de apoyo " + ta);
  CargasApoyoDF c = cargas_apoyo_df(d, nx, vz, a, n);

  muestra_en_salida(accion, "Calculando fuerzas de desvío en diafragma de apoyo " + ta);
  const double R = d.radio(n);
  // Length of deck whose deviation force goes to this support: half of each adjoining span. With
  // spans of 40 and 50 m, support 1 takes 20 m and support 2 takes 45 m.
  double trib = 0.0;
  if (primero && ultimo)
    trib = d.longitudes[1] / 2.0;
  else if (primero)
    trib = d.longitudes[1] / 2.0;
  else if (ultimo)
    trib = d.longitudes[d.vanos] / 2.0;
  else
    trib = (d.longitudes[a - 1] + d.longitudes[a]) / 2.0;
  double area_ini = 0.0, area_fin = 0.0;
  SeccionDF alma;
  // No element starts at the last support and none ends at the first, so each end support reads a
  // single file. The web thickness comes from the element that starts here, except at the last
  // support.
  if (!ultimo) {
    const SeccionDF s = lee_inicio_df(n);
    area_ini = s.area_chapa;
    // Overwritten by each support that has an element starting at it and a slab part in that
    // section. The last value written is the one the intermediate diaphragms receive.
    if (s.con_ts) d.ts = s.ts;
    alma = s;
  }
  if (!primero) {
    const SeccionDF s = lee_fin_df(n - 1);
    area_fin = s.area_chapa;
    if (ultimo) alma = s;
  }
  // Between two spans the smaller of the two flange areas governs the deviation force.
  const double Af = primero ? area_ini : ultimo ? area_fin : std::min(area_ini, area_fin);
  const double F = fuerza_desvio_diafragma_bj(trib, R, Af, d.materiales.fy_estructural,
                                              d.materiales.gamma_estructural);
  // The deviation force is never negative and both shears are absolute values, so it increases the
  // horizontal load in both cases.
  c.VNmin += F;
  c.Vmax += F;

  const DiafragmaApoyo& da = d.apoyos.apoyos[a];
  // Clamped to the capacity of the profile tables, because the loops below index them directly.
  // The vector gets one entry more so that profile k sits at index k.
  const int np = std::clamp(da.num_perfiles, 0, kMaxPerfilesDiafragmaBJ);
  muestra_en_salida(accion, "Calculando esfuerzos resistentes en diafragma de apoyo " + ta);
  std::vector<ResistenciaDiafragmaBJ> perfiles(static_cast<std::size_t>(np) + 1);
  for (int k = 1; k <= np; ++k)
    perfiles[k] = resistencia_perfil_diafragma_bj(da.perfiles[k], d.materiales);

  muestra_en_salida(accion, "Calculando esfuerzos resistentes en montante de apoyo " + ta);
  const double h = lee_valor_cdg_bj(BaseObra, n, kCampoCantoCdgDF);
  // The web thickness goes from centimetres to whole millimetres, the unit of the other post
  // dimensions: 1.5 becomes 15.
  const int tw = static_cast<int>(std::trunc(10.0 * alma.alma));
  const auto chapas = chapas_montante_bj(da.montante[1], da.montante[2], da.montante[3],
                                         da.montante[4], tw, da.con_montante != 0,
                                         d.materiales.fy_diafragmas);
  const ResistenciaDiafragmaBJ montante = resistencia_montante_bj(chapas, d.materiales);
  // The slab thickness is taken off the depth, so the post's slenderness is based on the height
  // below the slab.
  const double esbeltez = esbeltez_montante_apoyo_bj(h - d.ts, montante.radio_giro);
  const double Nrd = axil_resistente_diafragma_bj(
      montante.seccion.area, esbeltez, d.materiales.fy_diafragmas,
      d.materiales.gamma_estructural, d.materiales.modulo_estructural);
  const double Mrd_post = montante.momento_resistente;

  const PorticoDiafragmaBJ portico =
      portico_df("diafragma de apoyo " + ta, d, h, d.ts, d.separacion(n), montante.seccion.inercia,
                 np, da.perfiles, perfiles, kToleranciaPorticoApoyoBJ);

  TArchivoTexto f;
  abre_anadir_zir(f, BaseObra + ".DFG");
  // The table heading goes in with the first support; later supports append below it.
  if (primero) escribe_cabeza_apoyos_df(f);
  // Case 1 pairs the lowest axial force with its shear, case 2 the greatest shear with its axial
  // force. The shear loads the frame horizontally, while the axial force enters only the check of
  // the post.
  for (int caso = 1; caso <= 2; ++caso) {
    const double N = caso == 1 ? c.Nmin : c.NVmax;
    const double H = caso == 1 ? c.VNmin : c.Vmax;
    muestra_en_salida(accion, "Calculando esfuerzos solicitantes en diafragma de apoyo " + ta);
    const ResultadoPorticoBJ r = analiza_portico_diafragma_bj(portico, H, 0.0);
    // A case whose frame could not be solved writes no rows; the other case is still tried.
    if (!r.calculado) continue;
    muestra_en_salida(accion, "Escribiendo resultados de diafragma de apoyo " + ta);
    for (int k = 1; k <= np; ++k) {
      const double Md = std::fabs(r.momentos_perfiles[k]);
      const double Mrd = perfiles[k].momento_resistente;
      f.escribe_linea((k == 1 ? "   " + e_df(a, 3) : std::string(6, ' ')) + e_df(k, 19) +
                      f2_df(Md, 29) + f2_df(Mrd, 9) + std::string(15, ' ') +
                      marca_df(std::fabs(Mrd) < Md, " * "));
    }
    const double Mpost = r.momento_montante;
    // The squared axial ratio plus the moment ratio must not exceed 1. With N = -500, Nrd = -2000,
    // a moment of 60 and a resistance of 100, eta = 0.0625 + 0.6 = 0.66. Squaring makes the sign
    // of the axial force irrelevant.
    const double eta = (N / Nrd) * (N / Nrd) + Mpost / Mrd_post;
    const char* cabeza = caso == 1 ? "                   N  min" : "                  |M| max";
    f.escribe_linea(std::string(cabeza) +
                    f2_df(N, 10) + f2_df(Nrd, 10) + f2_df(Mpost, 9) + f2_df(Mrd_post, 9) +
                    f2_df(eta, 10) + std::string(5, ' ') +
                    marca_df(std::fabs(N) > std::fabs(Nrd), " * ") +
                    marca_df(std::fabs(Mpost) > std::fabs(Mrd_post), " + ") +
                    marca_df(std::fabs(eta) > 1.0, " ! "));
    f.escribe_linea();
  }
  f.cierra();
}

// ----- intermediate diaphragms -----

void escribe_cabeza_intermedios_df(TArchivoTexto& f) {
  // Repeats the legend with the spacing mark added and explains the order of the three places per
  // span, since their rows carry no label of their own.
  f.escribe_linea();
  escribe_blancos(f, 3);
  subraya_linea(f, 3);
  f.escribe_linea();
  for (const char* l : {"LEYENDA", kLeyendaN, kLeyendaM, kLeyendaI,
                        "                    # Distancia entre diafragmas superior al límite", "",
                        "1ª línea: Próximo a apoyo 1", "2ª línea: Centro de vano",
                        "3ª línea: Próximo a apoyo 2"})
    f.escribe_linea(std::string("   ") + l);
  f.escribe_linea();
  f.escribe_linea("   DIAFRAGMAS INTERMEDIOS");
  escribe_blancos(f, 3);
  subraya_linea(f, 3);
  f.escribe_linea("   Vano    Diafragma:Perfil  Nd min  Nrd neg   |Md| max   |Mrd|  Interaccion");
  f.escribe_linea("           Montante                            |Md| max   |Mrd|             ");
  f.escribe_linea("                              [kN]    [kN]      [m.kN]    [m.kN]");
  escribe_blancos(f, 3);
  subraya_linea(f, 3);
  f.escribe_linea();
}

// The wind on the deck of "**CARGAS" (line 2·spans + 4 after the header, field 1) / 100.
double lee_presion_transversal_df(int vanos) {
  // With 3 spans, 2 * 3 + 3 = 9 lines are skipped and the tenth after the header is read. A change
  // in how many lines per span precede it in the block would shift this count.
  TArchivoTexto f;
  abre_lectura_zir(f, ArchivoDatos);
  cabecera_log("**CARGAS", f, "ZIR.LOG");
  f.salta_lineas(2 * vanos + 3);
  TCampos c;
  int n = 0;
  separa_campos(f.lee_linea(), ' ', n, c);
  f.cierra();
  double q = 0.0;
  lee_real(c[1], q, "Error al leer de **CARGAS");
  return q / 100.0;
}

// N and My of the element's candidate line with the greatest |My|: its line, the next one and
// the two lines of its last station. False when the element is not in the text.
bool esfuerzos_intermedio_df(const TextoEnvolventeDF& my, int elemento, int diafragma,
                             double& N, double& M) {
  const long i0 = my.busca(elemento);
  if (i0 < 0) {
    // One message for every diaphragm the envelopes lack (support and intermediate alike).
    muestra_mensaje_agrupado(kDiafragmaSinCalcularDF,
                             kDiafragmaSinCalcularDF + entero_a_texto(diafragma));
    return false;
  }
  std::size_t i = static_cast<std::size_t>(i0);
  std::vector<std::size_t> candidatas = {i, i + 1};
  std::size_t c = i + 3, a = i + 4;
  std::size_t k = i + 4;
  for (;;) {
    const std::size_t la = k;
    const std::size_t lb = k + 2;
    if (num_campos_df(my.linea(lb)) < 3) {
      a = la;
      break;
    }
    c = lb;
    k = lb + 1;
  }
  candidatas.push_back(c);
  candidatas.push_back(a);
  const std::string mn = mensaje_axil_df(my.archivo, elemento);
  const std::string mm = "Error al leer valor de momento My en archivo " +
                         ruta_pantalla(my.archivo) + " en barra " + entero_a_texto(elemento);
  bool primero = true;
  for (std::size_t l : candidatas) {
    const std::string t = my.linea(l);
    const double Nc = campo_final_df(t, 5, mn);
    const double Mc = campo_final_df(t, 1, mm);
    // The first candidate is taken unconditionally, so whatever the caller left in M has no
    // influence. On equal moments the earlier line stands.
    if (primero || std::fabs(Mc) > std::fabs(M)) {
      N = Nc;
      M = Mc;
      primero = false;
    }
  }
  return true;
}

// Handles place i of the deck, numbered 1 to 3 * spans. Here the profiles carry axial force and
// moment and the post is checked in bending alone, whereas at the supports the axial force belongs
// to the post. The span must have at least one diaphragm, since the forces are divided by that
// number.
void diafragma_intermedio_df(const DatosDF& d, const TextoEnvolventeDF& my, double q, int i,
                             SalidaEstado* accion) {
  // Three consecutive values of i belong to one span: i = 5 gives span 2, place 2.
  const int s = (i - 1) / 3 + 1;
  const int lugar = (i - 1) % 3 + 1;  // 1 near support 1, 2 mid-span, 3 near support 2
  // Element at the place checked. With 10 divisions, span 2 gives 12 for i = 4 (its second
  // element), 16 for i = 5 (just past the middle) and 20 for i = 6 (its last element).
  const int barra = lugar == 2 ? (s - 1) * d.divisiones + d.divisiones / 2 + 1
                               : (i % 3) * (i % 3 + 1) + (i / 3) * d.divisiones;
  const std::string ti = entero_a_texto(i);
  const DiafragmaIntermedio& di = d.intermedio;
  const int nd = di.diafragmas_por_vano[s];
  const int np = std::clamp(di.num_perfiles, 0, kMaxPerfilesDiafragmaBJ);

  // Zero is what remains for a profile when no girder gap has its element in the envelope; the
  // check then rests on the frame moments alone.
  TablaFija<double, 1, kMaxPerfilesDiafragmaBJ> Ni(0.0), Mi(0.0);
  for (int p = 1; p <= np; ++p) {
    bool hay = false;
    for (int g = 1; g <= d.vigas - 1; ++g) {
      double N = 0.0, M = 0.0;
      if (!esfuerzos_intermedio_df(my, d.etiquetas().diafragma(p, g + 1, i), i, N, M)) continue;
      // Keeps the gap between girders with the greatest absolute moment, along with the axial
      // force of that same line, not the greatest axial force.
      if (!hay || std::fabs(M) > std::fabs(Mi[p])) {
        Ni[p] = N;
        Mi[p] = M;
        hay = true;
      }
    }
    // Scales the envelope force to the real number of diaphragms: 10 divisions and 2 diaphragms
    // give a factor of 9 / 2 = 4.5. Multiplying the double first matters, because (divisiones - 1)
    // / nd on its own would be an integer division and give 4.
    Ni[p] = Ni[p] * (d.divisiones - 1) / nd;
    Mi[p] = Mi[p] * (d.divisiones - 1) / nd;
  }

  muestra_en_salida(accion, "Calculando fuerzas de desvío en diafragma intermedio " + ti);
  const double R = d.radio(barra);
  // nd diaphragms cut the span into nd + 1 bays: 3 in a 40 m span stand 10 m apart. The wind per
  // metre of span times this distance is the load on one diaphragm.
  const double sep = d.longitudes[s] / (nd + 1);
  const double w = q * sep;
  // Both files are read for the same element here, because the place checked is an element rather
  // than a station between two.
  const SeccionDF si = lee_inicio_df(barra);
  const SeccionDF sf = lee_fin_df(barra);
  const double Af = std::min(si.area_chapa, sf.area_chapa);
  const double F = fuerza_desvio_diafragma_bj(sep, R, Af, d.materiales.fy_estructural,
                                              d.materiales.gamma_estructural);
  // The narrower flange sets the spacing limit, which is capped at 8 m. For a width of 80 cm, a
  // modulus of 2100000 and a strength of 3600, it is 0.3626 * 80 * 24.15 / 100 = 7.0 m; dividing
  // by 100 turns centimetres into metres.
  const double bmin = std::min(si.ancho_chapa, sf.ancho_chapa);
  const double Llim =
      std::min(8.0, 0.628 / std::sqrt(3.0) * bmin *
                        std::sqrt(d.materiales.modulo_estructural / d.materiales.fy_estructural) /
                        100.0);
  // The limit is applied near the supports and not at mid-span, so the middle row never carries
  // the "#" mark.
  const bool excede = sep > Llim && lugar != 2;

  muestra_en_salida(accion, "Calculando esfuerzos resistentes de diafragma intermedio " + ti);
  const double h = lee_valor_cdg_bj(BaseObra, barra, kCampoCantoCdgDF);
  const double s_vigas = d.separacion(barra);
  std::vector<ResistenciaDiafragmaBJ> perfiles(static_cast<std::size_t>(np) + 1);
  std::vector<double> Nrd(static_cast<std::size_t>(np) + 1, 0.0);
  for (int k = 1; k <= np; ++k) {
    perfiles[k] = resistencia_perfil_diafragma_bj(di.perfiles[k], d.materiales);
    // The buckling length of a profile follows from the distance between girders at this element,
    // so the resistance can change from place to place with the same profile.
    Nrd[k] = axil_resistente_diafragma_bj(
        perfiles[k].seccion.area, esbeltez_perfil_intermedio_bj(s_vigas, perfiles[k].radio_giro),
        d.materiales.fy_diafragmas, d.materiales.gamma_estructural,
        d.materiales.modulo_estructural);
  }
  muestra_en_salida(accion, "Calculando esfuerzos resistentes de montante intermedio " + ti);
  // The fifth post dimension comes from the job file, in the position where the support diaphragms
  // pass the web thickness.
  const auto chapas = chapas_montante_bj(di.montante[1], di.montante[2], di.montante[3],
                                         di.montante[4], di.montante[5], di.con_montante != 0,
                                         d.materiales.fy_diafragmas);
  const ResistenciaDiafragmaBJ montante = resistencia_montante_bj(chapas, d.materiales);

  muestra_en_salida(accion, "Calculando esfuerzos solicitantes en diafragma intermedio " + ti);
  const PorticoDiafragmaBJ portico =
      portico_df("diafragma intermedio " + ti, d, h, d.ts, s_vigas, montante.seccion.inercia, np,
                 di.perfiles, perfiles, kToleranciaPorticoIntermedioBJ);
  // The deviation force and the wind act together here, while the support frames are solved
  // without wind. If the frame cannot be solved, the place gets no rows.
  const ResultadoPorticoBJ r = analiza_portico_diafragma_bj(portico, F, w);
  if (!r.calculado) return;

  muestra_en_salida(accion, "Escribiendo resultados de diafragma intermedio " + ti);
  TArchivoTexto f;
  abre_anadir_zir(f, BaseObra + ".DFG");
  for (int k = 1; k <= np; ++k) {
    // The frame moment and the envelope moment are added as absolute values, so they never offset
    // each other. With 30 and 15 against a resistance of 90, and an axial force of -120 against
    // 800, eta = 0.0225 + 0.5 = 0.52.
    const double Md = std::fabs(r.momentos_perfiles[k]) + std::fabs(Mi[k]);
    const double Mrd = perfiles[k].momento_resistente;
    const double eta = (Ni[k] / Nrd[k]) * (Ni[k] / Nrd[k]) + std::fabs(Md / Mrd);
    f.escribe_linea((k == 1 && lugar == 1 ? "   " + e_df(s, 3) : std::string(6, ' ')) +
                    e_df(k, 19) + f2_df(Ni[k], 10) + f2_df(Nrd[k], 10) + f2_df(Md, 9) +
                    f2_df(Mrd, 9) + f2_df(eta, 10) +
                    marca_df(std::fabs(Nrd[k]) < std::fabs(Ni[k]), " * ") +
                    marca_df(std::fabs(Mrd) < std::fabs(Md), " + ") +
                    marca_df(std::fabs(eta) > 1.0, " ! ") + marca_df(excede, " # "));
  }
  // The post has one row below its profiles, with the moment and its resistance alone; the wide
  // field places them under the moment columns.
  const double Mpost = std::fabs(r.momento_montante);
  f.escribe_linea(f2_df(Mpost, 54) + f2_df(montante.momento_resistente, 9) +
                  std::string(15, ' ') +
                  marca_df(Mpost > std::fabs(montante.momento_resistente), " + "));
  f.escribe_linea();
  f.cierra();
}

}  // namespace

// Strength of the flange area times the angle d / radio, plus a fixed 0.015 that remains on a
// straight deck. The divisor 100 takes kp to kN in round figures. With d = 45, radio = 500, 600
// cm2, fy = 3600 and gamma = 1.1, the force is 0.105 * 600 * 3600 / 110 = 2062 kN. The radius must
// not be zero.
double fuerza_desvio_diafragma_bj(double d, double radio, double area_ala, double fy,
                                  double gamma) {
  return std::fabs((d / radio + 0.015) * area_ala * fy / (gamma * 100.0));
}

void posproceso_diafragmas_bj(SalidaEstado* barra_paso, SalidaEstado* barra_accion) {
  // Only the action output falls back to the main status output; barra_paso is passed on as
  // received.
  if (barra_accion == nullptr) barra_accion = salida_estado_principal();
  muestra_en_salida(barra_paso, "Ejecutando posproceso ELU Diafragmas de apoyos");
  muestra_en_salida(barra_accion, "Leyendo datos del puente");
  // A diaphragm missing from the envelopes is told once for all its girders and supports.
  AvisosAgrupados avisos;

  DatosDF d;
  lee_divisiones_tablero_bj(d.vanos, d.divisiones);
  DatosTablero tablero;
  lee_tablero_vigas(ArchivoDatos, tablero);
  d.vigas = tablero.NumeroVigas;
  lee_diafragma_intermedio(ArchivoDatos, d.vanos, d.intermedio);
  lee_diafragma_apoyos(ArchivoDatos, d.vanos, d.apoyos);
  lee_materiales_BJ(ArchivoDatos, d.materiales);
  lee_replanteo_planta_bj(BaseObra, d.vanos, d.divisiones, *d.replanteo);
  // One entry more than there are spans, so that span s is at index s. Each length is the chainage
  // difference between the span's end stations: with 10 divisions, span 2 runs from station 11 to
  // station 21.
  d.longitudes.assign(static_cast<std::size_t>(d.vanos) + 1, 0.0);
  for (int k = 1; k <= d.vanos; ++k)
    d.longitudes[k] = (*d.replanteo)[k * d.divisiones + 1][kReplanteoPK] -
                      (*d.replanteo)[(k - 1) * d.divisiones + 1][kReplanteoPK];

  {
    // The listing is created afresh and closed here, because the later steps open it again to
    // append their rows.
    TArchivoTexto f;
    crea_archivo_zir(f, BaseObra + ".DFG");
    escribe_cabecera_listado(f, TituloProyecto, kCodigoModuloDF, kSangriaDF);
    f.escribe_linea();
    f.escribe_linea("               ESFUERZOS CRÍTICOS EN DIAFRAGMAS Y MONTANTES");
    f.escribe_linea();
    for (const char* l : {"ELU: FLEXOCOMPRESIÓN DE DIAFRAGMAS.", "MODELO: Fisurado", "",
                          "LEYENDA", kLeyendaN, kLeyendaM, kLeyendaI})
      f.escribe_linea(std::string("   ") + l);
    f.escribe_linea();
    f.escribe_linea();
    f.cierra();
  }

  const std::string ruta_nx = ruta_envolvente_km4_bj(1, "ELU");
  const std::string ruta_vz = ruta_envolvente_km4_bj(3, "ELU");
  const std::string ruta_my = ruta_envolvente_km4_bj(5, "ELUDISTORSION");
  // All three envelopes must exist before any diaphragm is treated. If one is missing, its message
  // is shown and the run ends, leaving a listing with nothing but its heading.
  if (!existe_archivo(ruta_nx)) {
    muestra_mensaje("No se ha calculado la envolvente de Nx en ELU en formato .TXT");
    return;
  }
  if (!existe_archivo(ruta_vz)) {
    muestra_mensaje("No se ha calculado la envolvente de Vz en ELU en formato .TXT");
    return;
  }
  if (!existe_archivo(ruta_my)) {
    muestra_mensaje("No se ha calculado la envolvente de My en ELUDISTORSION en formato .TXT");
    return;
  }
  const TextoEnvolventeDF nx(ruta_nx);
  const TextoEnvolventeDF vz(ruta_vz);
  const TextoEnvolventeDF my(ruta_my);

  // This loop has to finish before the intermediate diaphragms start, as it sets the d.ts used in
  // their frames.
  for (int a = 1; a <= d.vanos + 1; ++a) diafragma_apoyo_df(d, nx, vz, a, barra_accion);

  muestra_en_salida(barra_paso, "Ejecutando posproceso ELU Diafragmas intermedios");
  const double q = lee_presion_transversal_df(d.vanos);
  {
    TArchivoTexto f;
    abre_anadir_zir(f, BaseObra + ".DFG");
    escribe_cabeza_intermedios_df(f);
    f.cierra();
  }
  for (int i = 1; i <= 3 * d.vanos; ++i) {
    const int s = (i - 1) / 3 + 1;
    // A span without diaphragms is passed over, which also keeps its zero from becoming a divisor.
    // Its three places still use up their numbers, so the element labels of later spans do not
    // shift.
    if (d.intermedio.diafragmas_por_vano[s] <= 0) continue;
    diafragma_intermedio_df(d, my, q, i, barra_accion);
  }

  muestra_en_salida(barra_accion, " ");
  muestra_en_salida(barra_paso, "Posproceso acabado");
}

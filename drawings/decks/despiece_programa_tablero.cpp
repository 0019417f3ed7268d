// The deck bar schedule program's run.

#include "drawings/decks/despiece_programa_tablero.hpp"

#include <climits>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/errores.hpp"
#include "common/lectura_numeros.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "drawings/decks/archivos_tablero.hpp"
#include "drawings/decks/armadura_longitudinal_alzado_tablero.hpp"
#include "drawings/decks/datos_tablero.hpp"
#include "drawings/decks/geometria_tablero.hpp"
#include "drawings/decks/lectura_geometria_tablero.hpp"
#include "drawings/decks/programas_tablero.hpp"
#include "drawings/decks/reinforcement/alzado_armadura_tablero.hpp"
#include "drawings/decks/reinforcement/barras_longitudinales_despiece_tablero.hpp"
#include "drawings/decks/reinforcement/barras_transversales_despiece_tablero.hpp"
#include "drawings/decks/reinforcement/contorno_seccion_tablero.hpp"
#include "drawings/decks/reinforcement/cuadro_despiece_tablero.hpp"
#include "drawings/decks/reinforcement/entrada_despiece_tablero.hpp"
#include "drawings/decks/reinforcement/formas_barra_tablero.hpp"
#include "drawings/decks/reinforcement/lectura_armadura_tablero.hpp"
#include "drawings/decks/reinforcement/listas_barras_tablero.hpp"
#include "drawings/decks/reinforcement/planta_transversal_tablero.hpp"
#include "drawings/decks/reinforcement/zonas_seccion_tablero.hpp"
#include "drawings/shell/ayudas_planos.hpp"
#include "dxf/entidades_dxf.hpp"
#include "drawings/shell/escritor_cdl.hpp"
#include "drawings/shell/menu_planos.hpp"

namespace {

constexpr const char* kMensajeFinVovi7 = "Se ha concluido la creación del despiece CDL, VOvi7";
constexpr const char* kMemoDespieceVovi7 = "Dibujando Cuadro de Despiece";
constexpr const char* kTituloDespieceVovi7 = "DESPIECE";
constexpr const char* kTituloMedicionesVovi7 = "MEDICIONES";
constexpr const char* kCabeceraLosaVovi7 =
    "N_posi,cant,diam,Long,Long_tot,Tipo_dib,anclaje,n_valores,cant2,diam2,long2,long2_tot,"
    "anclaje2,v[1],v[2],v[3],v[4],v[5]";
constexpr const char* kCabeceraMixtaVovi7 =
    "N_posi,cant,diam,Long,Long_tot,Tipo_dib,anclaje,n_valores,v[1],v[2],v[3],v[4],v[5]";
constexpr const char* kDespieceVovi7 = "despiece.txt";
// Written by the grouping in lower case: read under that name, so that a host that tells the
// case of names apart finds it.
constexpr const char* kDespiagrVovi7 = "despiagr.txt";
constexpr const char* kEtiquetaPrimeraFilaVovi7 = "Losa Superior";

// Bar groups of a typology, sections of the deck table, the table's largest stretch counts.
constexpr int kGruposVovi7 = 6;
constexpr int kSeccionesVovi7 = 1291;
constexpr int kMaxTipologiasVovi7 = 20;
// The measurement table starts this far below the schedule's bottom rule.
constexpr double kSeparacionTablasVovi7 = 5.0;
// The bar sketch's column and row step of the schedule.
constexpr double kColumnaFormaVovi7 = 57 * 0.1 + 0.55;
constexpr double kPasoFilaDespieceVovi7 = 0.8;
constexpr double kPasoFilaMedicionesVovi7 = 0.3;

// The counts of one run.
// The reinforcement entries (familias_intermedias, familias_riostra) are condensed by the grouping
// to one per code.
struct LimitesVovi7 : LimitesArmaduraProgramaTablero {};

// The deck records of one run.
struct RegistrosVovi7 {
  Reg_SeccionesTablero secciones;
  Reg_LucesTablero luces;
  Reg_AligeramientosTablero aligeramientos;
  Reg_HuecosTablero huecos;
  Reg_ArmaduraPasivaTransversal armadura;
  Reg_ListaBarras lista;
  Reg_AtribDXF atributos;
  Reg_ExtremosDibujo extremos;
  Reg_Simbolos simbolos;
  TContornoSeccion x;  // the outline of the section the generators work on
  TContornoSeccion y;
  double x0 = 0.0;     // where the next table line goes
  double y0 = 0.0;
};

// ---- Counts ----

void inicializa_limites_despiece(LimitesVovi7& l) {
  inicializa_limites_programa_tablero(l, "VOVI7");
  l.vanos = 0;
  l.divisiones = 0;
  l.entrega = 0.0;
  l.esviaje = comprueba_esviaje_re1_tablero();
  lee_cantidades_armadura_programa_tablero(l);
  lee_num_tipos_arm_transversal(l.tipologias);
  l.secciones = kSeccionesVovi7;
  lee_tipologia_puente(l.tipologia);
}

// ---- Rows ----

// The blank-separated fields of a line, read as reals (the grouped list writes its integers as
// reals with two decimals too); fields that do not read are 0.
std::vector<double> campos_reales_vovi7(const std::string& linea) {
  std::vector<double> campos;
  std::size_t i = 0;
  while (i < linea.size()) {
    while (i < linea.size() && (linea[i] == ' ' || linea[i] == '\r' || linea[i] == '\t')) ++i;
    std::size_t j = i;
    while (j < linea.size() && linea[j] != ' ' && linea[j] != '\r' && linea[j] != '\t') ++j;
    if (j > i) {
      double valor = 0.0;
      bool ok = false;
      lee_real_flag(std::string_view(linea).substr(i, j - i), valor, ok);
      campos.push_back(ok ? valor : 0.0);
    }
    i = j;
  }
  return campos;
}

// Field k as a whole number (0 when the line lacks it), held to the integers' range: a value
// past it kept only its low bits in the cast.
int entero_vovi7(const std::vector<double>& campos, std::size_t k) {
  if (k >= campos.size() || !(campos[k] == campos[k])) return 0;
  if (campos[k] >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (campos[k] <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(std::lround(campos[k]));
}
double real_vovi7(const std::vector<double>& campos, std::size_t k) {
  return k < campos.size() ? campos[k] : 0.0;
}

void limpia_valores_vovi7(ValoresForma& v) {
  for (int i = 1; i <= 20; ++i) v[i] = 0.0;
}

// The rows of one pass from the grouped list; x0 and y0 are updated.
void dibuja_filas_despiece_tablero(TArchivoTexto& cdl, TArchivoTexto& med, Reg_AtribDXF& a,
                                   double& x0, double& y0, ValoresForma& v) {
  TArchivoTexto f;
  const bool abierto = abre_lectura_avisando_planos(f, kDespiagrVovi7);
  limpia_valores_vovi7(v);
  const bool despiece = TituloCuadro == kTituloDespieceVovi7;
  if (despiece) {
    dibuja_cabecera_despiece(cdl, a, x0, y0);
    y0 -= kPasoFilaDespieceVovi7;
  } else {
    dibuja_cabecera_mediciones(cdl, a, x0, y0);
    SumaLongitudDiametroTablero.llena(0.0);
  }
  // A grouped list that did not open stops the run, after its warning, at the first read.
  if (!abierto) throw ErrorES(103, kDespiagrVovi7);
  ObservacionDespiece.clear();
  std::string etiqueta = kEtiquetaPrimeraFilaVovi7;
  while (!f.fin_archivo()) {
    x0 = 0.0;
    const std::vector<double> A = campos_reales_vovi7(f.lee_linea());
    if (A.empty() && f.fin_archivo()) break;
    const std::vector<double> B = campos_reales_vovi7(f.lee_linea());
    const int posicion = entero_vovi7(A, 0);
    const int cantidad = entero_vovi7(A, 1);
    const int diametro = entero_vovi7(A, 2);
    const double longitud = real_vovi7(A, 3);
    const double total = real_vovi7(A, 4);
    const int tipo = entero_vovi7(A, 5);
    const double anclaje = real_vovi7(A, 6);
    const int n_valores = entero_vovi7(A, 7);
    const int cantidad2 = entero_vovi7(A, 8);
    const int diametro2 = entero_vovi7(A, 9);
    const double longitud2 = real_vovi7(A, 10);
    const double total2 = real_vovi7(A, 11);
    // Values past the table's 20 are not taken.
    for (int k = 1; k <= 20; ++k)
      v[k] = k <= n_valores ? real_vovi7(B, static_cast<std::size_t>(k - 1)) : v[k];
    const std::string t_posicion = std::to_string(posicion);
    if (despiece) {
      dibuja_fila_despiece(cdl, a, x0, y0, t_posicion, std::to_string(cantidad),
                           std::to_string(diametro), formatea_fijo(longitud, 2),
                           formatea_fijo(total, 2), etiqueta, std::to_string(cantidad2),
                           std::to_string(diametro2), formatea_fijo(longitud2, 2),
                           formatea_fijo(total2, 2));
      a.Entero2 = 4;
      a.Entero7 = 1;
      a.Entero9 = -3;
      a.AnguloTexto = 0.0;
      a.AlturaTexto = 0.1;
      a.FactorAncho = 1.0;
      x0 += kColumnaFormaVovi7;
      dibuja_forma_barra_tablero(cdl, a, tipo, x0, y0, 0.5, 0.15, v, anclaje);
      dibuja_observacion_despiece(cdl, a, y0);
      y0 -= kPasoFilaDespieceVovi7;
    } else {
      double corregida = longitud;
      corrige_longitud_forma(tipo, corregida, v);
      escribe_linea_med(med, posicion, cantidad, corregida, diametro);
      if (cantidad2 > 0) escribe_linea_med(med, posicion, cantidad2, longitud2, diametro2);
      dibuja_fila_mediciones(cdl, a, x0, y0, t_posicion, std::to_string(cantidad),
                             std::to_string(diametro), formatea_fijo(longitud, 2),
                             formatea_fijo(total, 2));
      y0 -= kPasoFilaMedicionesVovi7;
      if (cantidad2 > 0) {
        dibuja_fila_mediciones(cdl, a, x0, y0, t_posicion, std::to_string(cantidad2),
                               std::to_string(diametro2), formatea_fijo(longitud2, 2),
                               formatea_fijo(total2, 2));
        y0 -= kPasoFilaMedicionesVovi7;
      }
    }
    etiqueta.clear();
  }
  f.cierra();
}

// ---- Passes ----

// Rewrites "<BaseObra>.Med" and "despiece.txt" with its heading and empty line.
void abre_archivos_pasada_vovi7(TArchivoTexto& med, TArchivoTexto& despiece,
                                const char* cabecera) {
  crea_archivo(med, BaseObra + ".Med");
  crea_archivo(despiece, kDespieceVovi7);
  despiece.escribe_linea(cabecera);
  despiece.escribe_linea();
}

// Groups the bar list, draws the rows and closes the table (schedule: its frame; measurement:
// the totals and the frame).
void termina_pasada_vovi7(TArchivoTexto& cdl, TArchivoTexto& med, TArchivoTexto& despiece,
                          RegistrosVovi7& r, double superior) {
  despiece.cierra();
  agrupa_despiece_posiciones();
  dibuja_filas_despiece_tablero(cdl, med, r.atributos, r.x0, r.y0, ValoresFormaDespiece);
  r.x0 = 0.0;
  if (TituloCuadro == kTituloDespieceVovi7) {
    dibuja_marco_despiece(cdl, r.atributos, r.x0, r.y0, superior);
  } else {
    dibuja_totales_diametro(cdl, r.atributos, r.y0);
    dibuja_marco_mediciones(cdl, r.atributos, r.y0, superior);
  }
  med.cierra();
}

// The six blocks (seven with the web sides on a slab deck), each read and generated when the
// data file has its header.
void genera_longitudinales_vovi7(TArchivoTexto& despiece, RegistrosVovi7& r,
                                 const LimitesVovi7& l, double c, bool torsion) {
  auto& v = ValoresFormaDespiece;
  const auto bloque = [&](const char* cabecera) {
    bool hay = false;
    existe_cabecera_en_fichero(cabecera, hay, ArchivoDatos);
    if (hay) lee_lista_armaduras_bloque(cabecera, r.lista);
    return hay;
  };
  if (bloque("**VOLADIZO_IZQUIERDO_CARA_SUPERIOR_LONGITUDINAL_SUP"))
    genera_longitudinal_voladizo_izq_sup(r.lista, r.x, r.y, c, despiece, "SUP", l.entrega, v,
                                         l.tipologia);
  if (bloque("**VOLADIZO_DERECHO_CARA_SUPERIOR_LONGITUDINAL_SUP"))
    genera_longitudinal_voladizo_der_sup(r.lista, r.x, r.y, c, despiece, "SUP", l.entrega, v);
  if (bloque(kCabeceraVoladizoIzquierdoInferior))
    genera_longitudinal_voladizo_izq_inf(r.lista, r.x, r.y, c, despiece, "INF", l.entrega, v);
  if (bloque(kCabeceraVoladizoDerechoInferior))
    genera_longitudinal_voladizo_der_inf(r.lista, r.x, r.y, c, despiece, "INF", l.entrega, v);
  if (bloque(kCabeceraZonaCentralSuperior))
    genera_longitudinal_central_sup(r.lista, r.x, r.y, c, despiece, "SUP", l.entrega, v);
  if (bloque(kCabeceraZonaCentralInferior))
    genera_longitudinal_central_inf(r.lista, r.x, r.y, c, despiece, "INF", l.entrega, v,
                                    l.tipologia);
  if (torsion && bloque(kCabeceraTorsionLateral))
    genera_longitudinal_torsion_lateral(r.lista, r.x, r.y, c, despiece, "INF", l.entrega, v);
}

// The bars of the typology of a stretch into the bar list.
void lista_tramo_vovi7(RegistrosVovi7& r, const Reg_ArmaduraPasivaTransversal::Tramo& t) {
  anade_barras_lista_despiece(r.lista, r.armadura.numero_tipologias, t.abscisa_inicial,
                              kGruposVovi7, t.tipologia, r.armadura.tipologias, t.abscisa_final);
}

// One pass of the composite schedule.
void genera_despiece_mixto(TArchivoTexto& cdl, RegistrosVovi7& r, const LimitesVovi7& l) {
  TArchivoTexto med;
  TArchivoTexto despiece;
  abre_archivos_pasada_vovi7(med, despiece, kCabeceraMixtaVovi7);
  const double superior = r.y0;
  auto& v = ValoresFormaDespiece;
  limpia_valores_vovi7(v);

  // The outline of the composite section: section 1 of "**TABLERO", after.
  Reg_PuntosSeccionMixta puntos;
  puntos.numero_puntos = 10;
  lee_puntos_secciones_mixtas(puntos, 1, true, false, "**TABLERO");
  for (int i = 1; i <= 10; ++i) {
    r.x[i] = puntos.y[i];
    r.y[i] = puntos.z[i];
  }

  for (int i = 1; i <= l.familias_intermedias; ++i) {
    lista_tramo_vovi7(r, r.armadura.secciones_intermedias[i]);
    const int t = l.tipologia;
    genera_transversal_voladizos_sup(r.lista, r.x, r.y, 1, "SUP", despiece, v, t, i);
    genera_transversal_voladizo_sup(r.lista, r.x, r.y, 2, "SUP", despiece, v, t, 0);
    genera_transversal_voladizo_izq_inf(r.lista, r.x, r.y, 3, "INF", despiece, v, t);
    genera_transversal_voladizo_der_inf(r.lista, r.x, r.y, 4, "INF", despiece, v, t);
    genera_transversal_central_sup(r.lista, r.x, r.y, 5, "SUP", despiece, v, t, 0, true);
    genera_transversal_inferior(r.lista, r.x, r.y, 6, "INF", despiece, v, t, 0, 3);
  }
  genera_longitudinales_vovi7(despiece, r, l, 1.0, false);
  termina_pasada_vovi7(cdl, med, despiece, r, superior);
}

// The outline of section `seccion` with the skew factor c, through "ptosxy.txt"; its shape
// class.
int contorno_seccion_vovi7(RegistrosVovi7& r, int seccion, double c) {
  calcula_contorno_seccion_tablero(r.x0, r.y0, c, seccion, r.secciones, r.simbolos, r.extremos);
  escribe_ptosxy_txt(r.simbolos, r.x, r.y);
  return clasifica_forma_seccion(r.x, r.y);
}

// The stirrups the diaphragm stretches lying within [inicio, fin] hold: |length| x n / s of the
// group-5 description of their typology ("<n>C...a<s>"); the last such stretch decides.
double cercos_riostras_tramo_vovi7(double inicio, double fin) {
  int numero = 0;
  lee_num_secc_arm_riostra(numero);
  if (numero <= 0) return 0.0;
  comprueba_limite_tablero(kCabeceraSituacionRiostra, numero, kMaxFamiliasRiostra);
  Reg_ArmaduraPasivaTransversal leidas;
  lee_situacion_secc_riostra(leidas);
  double D = 0.0;
  for (int j = 1; j <= numero; ++j) {
    const auto& t = leidas.diafragmas[j];
    if (t.abscisa_inicial < inicio || t.abscisa_final > fin) continue;
    std::string descripcion;
    lee_tipologia_secc_transv_desp(t.tipologia, 5, descripcion);
    const std::size_t c = descripcion.find('C');
    const std::size_t a = descripcion.find('a');
    int n = 0;
    double s = 0.0;
    bool ok = false;
    if (c != std::string::npos) lee_entero_flag(descripcion.substr(0, c), n, ok);
    if (a != std::string::npos) {
      std::string ts = descripcion.substr(a + 1, 8);
      const std::size_t blanco = ts.find(' ');
      if (blanco != std::string::npos) ts.resize(blanco);
      lee_real_flag(ts, s, ok);
    }
    // A description without a spacing holds no stirrups to count.
    D = s != 0.0 ? std::fabs(t.abscisa_final - t.abscisa_inicial) * n / s : 0.0;
  }
  return D;
}

// One pass of the slab schedule.
void genera_despiece_losa(TArchivoTexto& cdl, RegistrosVovi7& r, const LimitesVovi7& l) {
  TArchivoTexto med;
  TArchivoTexto despiece;
  abre_archivos_pasada_vovi7(med, despiece, kCabeceraLosaVovi7);
  lee_ancho_riostra_tablero(r.secciones);
  const double superior = r.y0;
  auto& v = ValoresFormaDespiece;
  double D = 0.0;
  // The skew factor of the last stretch handled: the longitudinal blocks take it.
  double c = 1.0;
  limpia_valores_vovi7(v);
  ObservacionDespiece.clear();

  for (int k = 1; k <= 2; ++k) {
    const int numero = k == 1 ? l.familias_intermedias : l.familias_riostra;
    for (int i = 1; i <= numero; ++i) {
      const auto& t =
          k == 1 ? r.armadura.secciones_intermedias[i] : r.armadura.diafragmas[i];
      lista_tramo_vovi7(r, t);
      if (k == 1) {
        D = 0.0;
        if (l.esviaje) D = cercos_riostras_tramo_vovi7(t.abscisa_inicial, t.abscisa_final);
      }
      const double abscisa = obten_abscisa_media_tipologia(t.tipologia, k);
      int seccion = busca_riostra_en_abscisa(abscisa, l.divisiones, l.vanos, r.luces);
      if (t.tipologia == "B") seccion = 1;
      if (k == 1 && seccion == 1) seccion = 2;
      c = 1.0;
      const auto& s = r.secciones.secciones[seccion];
      if (k == 2 && s.riostra)
        c = std::fabs(std::cos(calcula_angulo_relativo_rad(s.acimut_seccion, s.acimut_eje)));
      const int clase = contorno_seccion_vovi7(r, seccion, c);
      ajusta_longitudes_esviaje(l.entrega, r.lista, kGruposVovi7, r.luces, k, l.esviaje, c);

      const int tp = l.tipologia;
      bool grupo1 = false;
      int primero = 0;
      bool ok = false;
      lee_entero_flag(r.lista[2].substr(0, 1), primero, ok);
      if (ok && primero != 0) {
        grupo1 = true;
        genera_transversal_voladizos_sup(r.lista, r.x, r.y, 1, "SUP", despiece, v, tp,
                                         cuenta_tramos_tipologia(t.tipologia, k));
      }
      genera_transversal_voladizo_izq_inf(r.lista, r.x, r.y, 3, "INF", despiece, v, tp);
      if (seccion == 1)
        genera_transversal_voladizo_der_inf(r.lista, r.x, r.y, 3, "INF", despiece, v, tp);
      genera_transversal_central_sup(r.lista, r.x, r.y, 2, "SUP", despiece, v, tp,
                                     cuenta_tramos_tipologia(t.tipologia, k), grupo1);
      const int R = cuenta_tramos_tipologia(t.tipologia, k);
      genera_transversal_inferior(r.lista, r.x, r.y, 4, "SUP", despiece, v, tp, R, clase);
      if (clase > 4) genera_transversal_almas(r.lista, r.x, r.y, 6, "SUP", despiece, v, R, clase);
      double ancho = 0.0;
      if (k == 1) {
        if (esta_en_tramo_aligerado(abscisa, r.aligeramientos) && r.huecos.numero_grupos > 0)
          calcula_ancho_cerco_aligerada(seccion, r.x, r.y, 5, r.lista, c, ancho, r.huecos);
        else
          calcula_ancho_cerco_maciza(seccion, r.x, r.y, 5, r.lista, c, ancho);
        v[2] = ancho;
        genera_cercos_tramo(r.lista, r.x, r.y, 5, "Sup", despiece, v, D);
      } else {
        calcula_ancho_cerco_riostra(seccion, r.x, r.y, 5, r.lista, c, ancho,
                                    r.secciones.numero_secciones,
                                    r.secciones.ancho_riostra_extremo,
                                    r.secciones.ancho_riostra_apoyo);
        v[2] = ancho;
        genera_cercos_riostra(r.lista, r.x, r.y, 5, "Sup", despiece, v, R);
      }
    }
  }
  contorno_seccion_vovi7(r, 2, c);
  genera_longitudinales_vovi7(despiece, r, l, c, true);
  termina_pasada_vovi7(cdl, med, despiece, r, superior);
}

// The two passes of options 22 and 23 into "<BaseObra>DES.CDL".
void escribe_despiece_vovi7(RegistrosVovi7& r, const LimitesVovi7& l,
                            void (*pasada)(TArchivoTexto&, RegistrosVovi7&, const LimitesVovi7&)) {
  escribe_parte_cdl("DES", crea_fichero_cdl_tablero, [&](TArchivoTexto& cdl) {
    borra_memo_menu();
    escribe_mensaje_menu(kMemoDespieceVovi7);
    escribe_rem_cdl(cdl, "DESPIECE");
    TituloCuadro = kTituloDespieceVovi7;
    r.x0 = 0.0;
    r.y0 = 0.0;
    pasada(cdl, r, l);
    r.x0 = 0.0;
    r.y0 -= kSeparacionTablasVovi7;
    TituloCuadro = kTituloMedicionesVovi7;
    pasada(cdl, r, l);
    escribe_rem_final_cdl(cdl, "DESPIECE");
  });
  borra_memo_menu();
}

void despiece_losa_vovi7(RegistrosVovi7& r, const LimitesVovi7& l) {
  inicializa_secciones_tablero(r.secciones, l.secciones);
  inicializa_luces_tablero(r.luces, l.vanos_luces);
  inicializa_alig_tramos_tablero(r.aligeramientos, l.tramos_aligerados);
  inicializa_alig_huecos_tablero(r.huecos, l.grupos_huecos, l.huecos_grupo);
  lee_secciones_tablero(l.vanos, l.divisiones, r.secciones);
  lee_luces_tablero(l.vanos, l.divisiones, r.luces);
  lee_aligeramientos_tablero(r.aligeramientos, r.huecos);
  escribe_despiece_vovi7(r, l, genera_despiece_losa);
  libera_secciones_tablero(r.secciones);
  libera_luces_tablero(r.luces);
  libera_alig_tramos_tablero(r.aligeramientos);
  libera_alig_huecos_tablero(r.huecos, l.grupos_huecos);
}

// False when a bar line of the data did not read.
bool despiece_otros_vovi7(RegistrosVovi7& r) {
  TituloCuadro = kTituloDespieceVovi7;
  r.x0 = 0.0;
  r.y0 = 0.0;
  borra_memo_menu();
  escribe_mensaje_menu(kMemoDespieceVovi7);
  TArchivoTexto cdl;
  // A bar line that did not read stops the run after its box: no measurement pass.
  bool sigue = dibuja_despiece_otros(cdl, r.atributos, r.lista, r.x0, r.y0, TituloCuadro,
                                     ValoresFormaDespiece);
  if (sigue) {
    r.x0 = 0.0;
    r.y0 -= kSeparacionTablasVovi7;
    TituloCuadro = kTituloMedicionesVovi7;
    sigue = dibuja_despiece_otros(cdl, r.atributos, r.lista, r.x0, r.y0, TituloCuadro,
                                  ValoresFormaDespiece);
  }
  borra_memo_menu();
  return sigue;
}

// The composite schedule reads the outline of every section from "<BaseObra>.re7": without it each
// section would only get a memo line and the run would close as concluded with an outline of zeros
// (a slab deck has no such file). The run ends before anything is written, naming the file.
void comprueba_puntos_secciones_mixtas_vovi7() {
  TArchivoTexto f;
  f.asigna(BaseObra + ".re7");
  if (f.abre_lectura()) {
    f.cierra();
    return;
  }
  resultado_es();  // the failed open's error is told here, not left to the next reader
  const std::string texto = "no existe el archivo de puntos de las secciones mixtas " +
                            ruta_pantalla(BaseObra + ".re7") +
                            ": el despiece de un tablero mixto lo necesita (un tablero de losa se "
                            "despieza con Crear Losas)";
  muestra_error_ok(texto);
  detiene_programa(texto);
}

// "Otros" schedules the elements of the data file's "**DESPIECE" block: without it the run would
// note the missing block in the memo twice and still close as concluded with an empty script. The
// run ends before anything is written, naming the block and the file.
void comprueba_bloque_despiece_vovi7() {
  bool encontrada = false;
  existe_cabecera_en_fichero("**DESPIECE", encontrada, ArchivoDatos);
  if (encontrada) return;
  const std::string texto = "falta **DESPIECE en el archivo de datos " +
                            ruta_pantalla(ArchivoDatos) +
                            ": es el bloque de los elementos que despieza Otros";
  muestra_error_ok(texto);
  detiene_programa(texto);
}

}  // namespace

void crea_despiece_tablero(int opcion) {
  const EjecucionProgramaTablero ejecucion;
  LimitesVovi7 l;
  inicializa_limites_despiece(l);
  auto r = std::make_unique<RegistrosVovi7>();
  inicializa_atributos_tablero(r->atributos);
  libera_lista_barras(r->lista);
  // Stretch and typology counts past their tables are refused before the record is touched.
  comprueba_limite_tablero(kCabeceraSituacionTransversal, l.familias_intermedias,
                           kMaxFamiliasIntermedias);
  comprueba_limite_tablero(kCabeceraSituacionRiostra, l.familias_riostra, kMaxFamiliasRiostra);
  comprueba_limite_tablero(kCabeceraTipologiaTransversal, l.tipologias, kMaxTipologiasVovi7);
  limpia_tablas_estribo(r->armadura, l.familias_intermedias, l.familias_riostra, l.tipologias);
  inicializa_extremos_dibujo(r->extremos);
  inicializa_simbolos_tablero(r->simbolos);

  if (opcion == kCodigoDespieceMixtas) comprueba_puntos_secciones_mixtas_vovi7();
  if (opcion == kCodigoDespieceMixtas || opcion == kCodigoDespieceLosas) {
    lee_situacion_secc_int(r->armadura);
    agrupa_tramos_transversales(r->armadura, l.familias_intermedias);
    if (l.familias_riostra != 0) {
      lee_situacion_secc_riostra(r->armadura);
      agrupa_tramos_riostras(r->armadura, l.familias_riostra);
    }
    entra_carpeta_programa_tablero();
    int tipologias = 0;
    lee_tipologia_secc_transversal(kGruposVovi7, tipologias, r->armadura);
    if (opcion == kCodigoDespieceMixtas)
      escribe_despiece_vovi7(*r, l, genera_despiece_mixto);
    else
      despiece_losa_vovi7(*r, l);
  } else if (opcion == kCodigoDespieceOtros) {
    comprueba_bloque_despiece_vovi7();
    entra_carpeta_programa_tablero();
    // The run stops at a bar line that did not read, after its message box.
    if (!despiece_otros_vovi7(*r)) return;
  }

  libera_simbolos_tablero(r->simbolos);
  libera_extremos_dibujo(r->extremos);
  libera_atributos_tablero(r->atributos);
  escribe_mensaje_menu("fin ");
  muestra_mensaje(kMensajeFinVovi7);
}

void instala_programa_despiece_tablero() {
  ConductoresPlanos.crea_despiece_tablero = [](int& opcion) { crea_despiece_tablero(opcion); };
}

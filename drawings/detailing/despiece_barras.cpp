// The cutting schedule: Med<n>.tmp (setting-out) to Med<n>.des (bar schedule). The file is read
// position by position; each group of six lines of a position gives one or two family blocks. The
// records of a group are gathered before they are written, so that a group whose pieces run out
// of letters can be left without records as a whole.

#include "drawings/detailing/despiece_barras.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/bloques_clave.hpp"
#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "common/texto.hpp"
#include "drawings/detailing/corte_barras.hpp"
#include "drawings/detailing/despiece_en_memoria.hpp"
#include "drawings/detailing/geometria_barras.hpp"
#include "drawings/detailing/tablas_despiece.hpp"
#include "drawings/shell/ayudas_planos.hpp"
#include "drawings/shell/menu_planos.hpp"

namespace {

const std::array<const char*, kNumeroLetrasPieza> kLetrasPieza = {
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S",
    "T", "U", "V", "W", "X", "Y", "Z", "Ñ", "Á", "É", "Í", "Ó", "Ú", "Ä", "Ë", "Ï", "Ö", "Ü", "@",
    "$", "%", "#", "&", "ç", "Â", "Ê", "Î", "Ô", "Û", "a", "b", "c", "d", "e", "f", "g", "h", "i",
    "j", "k", "l", "m", "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z"};

constexpr int kNoDado = -1000;
// The lap used when the table gives none (m).
constexpr double kSolapeMinimo = 0.05;
// A final setting-out line at least this long stands for the initial one (m).
constexpr double kLongitudMarcadorFinal = 1000.0;

// The longest bar the cut can hold: its 100 pieces of 12 m stock. A longer one, or a length that
// is no number, is no bar of a bridge or a wall (a bar of 1e6 m kept the cut busy without end).
constexpr double kLongitudMaximaBarra = kMaximoPiezasBarra * kLongitudComercialBarra;
// The bars of one family, layers and repeats included. The chain details an abutment, its side
// walls and the spans of precast type walls, the longest element of them a span of at most 100
// panels (kMaxPanelesTramoMurotipo) of about 2.4 m: a bar every 10 cm along its 240 m in two
// layers is 4,800 bars; a real family is a few hundred to a few thousand. A count past this bound
// is no real structure's and would run the cut of every bar that many times (the bound was 20,000:
// a family of 20,000 bars took 2 s to cut under the sanitizers, 0.6 s without).
constexpr long long kMaximoBarrasFamilia = 5000;

const char* const kAvisoMasDe74Piezas =
    "El despiece requiere mas de 26 barras, revisa la geometría , define diferentes tramos o "
    "designa diferentes posiciones";

// The state of one run: the file read (for the format error) and the lap last used.
struct LecturaDespiece {
  std::string archivo;
  double solape = 0.0;
};

[[noreturn]] void dsp_error_formato(const LecturaDespiece& lec) {
  escribe_error_formato_menu(106, lec.archivo);
  throw ErrorES(106, lec.archivo);
}

double dsp_real(const std::string& texto, const LecturaDespiece& lec) {
  double v = 0.0;
  if (!convierte_real(recorta(texto), v)) dsp_error_formato(lec);
  return v;
}

// An integer field; a real with no fraction ("16.000") is taken too.
int dsp_entero(const std::string& texto, const LecturaDespiece& lec) {
  const std::string t = recorta(texto);
  int n = 0;
  if (convierte_entero(t, n)) return n;
  double v = 0.0;
  if (convierte_real(t, v) && std::trunc(v) == v && std::fabs(v) < 2e9) return static_cast<int>(v);
  dsp_error_formato(lec);
}

// One field of a point-list line: a point "x y", a polar step "L>a" or nothing.
struct CampoLista {
  enum Tipo { Nada, Punto, Polar } tipo = Nada;
  double a = 0.0;  // x, or the step's length
  double b = 0.0;  // y, or the step's direction
};

CampoLista dsp_campo(const std::string& texto, const LecturaDespiece& lec) {
  const std::string t = recorta(texto);
  CampoLista c;
  if (t.empty() || t == "x") return c;
  const int mayor = posicion(">", t);
  if (mayor > 0) {
    c.tipo = CampoLista::Polar;
    c.a = dsp_real(copia(t, 1, mayor - 1), lec);
    c.b = dsp_real(copia_desde(t, mayor + 1), lec);
    return c;
  }
  int n = 0;
  TCampos partes;
  separa_campos(t, ' ', n, partes);
  if (n != 2) dsp_error_formato(lec);
  c.tipo = CampoLista::Punto;
  c.a = dsp_real(partes[1], lec);
  c.b = dsp_real(partes[2], lec);
  return c;
}

struct Tramo {
  double longitud = 0.0;
  double direccion = 0.0;
};
using Tramos = std::vector<Tramo>;

double dsp_longitud_total(const Tramos& t) {
  double s = 0.0;
  for (const Tramo& x : t) s += x.longitud;
  return s;
}

// The segments of a transversal line: a polar step is one segment; a point and the point after
// it are another. A point not followed by a point gives none.
Tramos dsp_tramos_transversales(const std::string& linea, const LecturaDespiece& lec) {
  int c = 0;
  TCampos campos;
  separa_campos_linea_planos(linea, ',', c, campos);
  Tramos t;
  int i = 2;
  while (i <= c) {
    const CampoLista p = dsp_campo(campos[i], lec);
    if (p.tipo == CampoLista::Polar) {
      t.push_back({p.a, p.b});
      ++i;
    } else if (p.tipo == CampoLista::Punto && i + 1 <= c) {
      const CampoLista q = dsp_campo(campos[i + 1], lec);
      if (q.tipo == CampoLista::Punto) {
        t.push_back({calcula_distancia_puntos(p.a, p.b, q.a, q.b),
                     calcula_angulo_grados(p.a, p.b, q.a, q.b)});
        i += 2;
      } else {
        ++i;
      }
    } else {
      ++i;
    }
  }
  return t;
}

// The walk of a longitudinal line from field 3 with the bound `limite` (the field count of the
// setting-out line of the same end): the bar without its guide points.
Tramos dsp_tramos_longitudinales(const std::string& linea, int limite, const LecturaDespiece& lec) {
  int c = 0;
  TCampos campos;
  separa_campos_linea_planos(linea, ',', c, campos);
  Tramos t;
  int m = 3;
  do {
    if (m + 1 > TCampos::maximo) break;
    const CampoLista p = dsp_campo(campos[m], lec);
    if (p.tipo == CampoLista::Polar) {
      t.push_back({p.a, p.b});
    } else if (p.tipo == CampoLista::Punto) {
      const CampoLista q = dsp_campo(campos[m + 1], lec);
      if (q.tipo == CampoLista::Punto) {
        t.push_back({calcula_distancia_puntos(p.a, p.b, q.a, q.b),
                     calcula_angulo_grados(p.a, p.b, q.a, q.b)});
      } else if (q.tipo == CampoLista::Polar) {
        double x = 0.0;
        double y = 0.0;
        calcula_punto_polar(x, y, q.a, p.a, p.b, q.b);
        t.push_back({calcula_distancia_puntos(p.a, p.b, x, y),
                     calcula_angulo_grados(p.a, p.b, x, y)});
        --limite;
      }
    }
    ++m;
  } while (m < limite - 1);
  return t;
}

int dsp_numero_campos(const std::string& linea) {
  int c = 0;
  TCampos campos;
  separa_campos_linea_planos(linea, ',', c, campos);
  return c;
}

std::string dsp_lista_tramos(const Tramos& t) {
  std::string s;
  for (const Tramo& x : t) {
    s += formatea_fijo(x.longitud, 3, 20) + " " + formatea_fijo(x.direccion, 3, 20) + ",";
  }
  return s;
}

std::string dsp_titulos_datos() {
  std::string s = alinea_derecha("PHI1", 5);
  for (const char* t : {"S1", "N1", "L", "CAPAS", "SEP_V"}) s += " " + alinea_derecha(t, 20);
  s += " " + alinea_derecha("INF/SUP", 15);
  for (const char* t : {"PHI2", "S2", "N2", "VECES", "H"}) s += " " + alinea_derecha(t, 20);
  return s;
}

std::string dsp_titulos_patillas() {
  return alinea_derecha("LONGITUD PATILLA 1", 20) + " " + alinea_derecha("ANGULO PATILLA 1", 20) +
         " " + alinea_derecha("LONGITUD PATILLA 2", 20) + " " +
         alinea_derecha("ANGULO PATILLA 2", 20);
}

std::string dsp_ancho5(long long n) { return alinea_derecha(entero_a_texto(n), 5); }

// The lines of one group of a position, as read.
struct GrupoLineas {
  std::string transversal, inicial_replanteo, inicial_geometria, final_replanteo, final_geometria,
      patillas;
};

// The bar data line, the fields this step uses.
struct DatosBarra {
  std::string linea;
  int phi1 = 0, n1 = 0, capas = 0, phi2 = 0, n2 = 0, veces = 0;
  double s1 = 0.0, s2 = 0.0;
  std::string posicion_adherencia;
  std::string elemento;
};

DatosBarra dsp_lee_datos(const std::string& linea, const LecturaDespiece& lec) {
  int n = 0;
  TCampos f;
  separa_campos_linea_planos(linea, ' ', n, f);
  DatosBarra d;
  d.linea = linea;
  d.phi1 = dsp_entero(f[1], lec);
  d.s1 = dsp_real(f[2], lec);
  d.n1 = dsp_entero(f[3], lec);
  d.capas = dsp_entero(f[5], lec);
  d.posicion_adherencia = f[7];
  d.phi2 = dsp_entero(f[8], lec);
  d.s2 = dsp_real(f[9], lec);
  d.n2 = dsp_entero(f[10], lec);
  d.veces = dsp_entero(f[11], lec);
  d.elemento = f[12];
  return d;
}

// The geometry of a group: segments of the setting-out lines (for cutting) and of the geometry
// lines (for the lists), with the final lines replaced by the initial ones under the placeholder.
struct GeometriaGrupo {
  Tramos replanteo_inicial, replanteo_final, geometria_inicial, geometria_final;
  double longitud_inicial = 0.0, longitud_final = 0.0;
  std::string final_replanteo, final_geometria;
  double h1 = 0.0, a1 = 0.0, h2 = 0.0, a2 = 0.0;
};

GeometriaGrupo dsp_geometria(const GrupoLineas& g, const LecturaDespiece& lec) {
  GeometriaGrupo r;
  const int ci = dsp_numero_campos(g.inicial_replanteo);
  const int cf = dsp_numero_campos(g.final_replanteo);
  r.replanteo_inicial = dsp_tramos_longitudinales(g.inicial_replanteo, ci, lec);
  r.geometria_inicial = dsp_tramos_longitudinales(g.inicial_geometria, ci, lec);
  r.replanteo_final = dsp_tramos_longitudinales(g.final_replanteo, cf, lec);
  r.geometria_final = dsp_tramos_longitudinales(g.final_geometria, cf, lec);
  r.longitud_inicial = dsp_longitud_total(r.replanteo_inicial);
  r.longitud_final = dsp_longitud_total(r.replanteo_final);
  r.final_replanteo = g.final_replanteo;
  r.final_geometria = g.final_geometria;
  if (r.longitud_final >= kLongitudMarcadorFinal) {
    r.replanteo_final = r.replanteo_inicial;
    r.geometria_final = r.geometria_inicial;
    r.longitud_final = r.longitud_inicial;
    r.final_replanteo = g.inicial_replanteo;
    r.final_geometria = g.inicial_geometria;
  }
  int n = 0;
  TCampos f;
  separa_campos_linea_planos(g.patillas, ' ', n, f);
  r.h1 = dsp_real(f[1], lec);
  r.a1 = dsp_real(f[2], lec);
  r.h2 = dsp_real(f[3], lec);
  r.a2 = dsp_real(f[4], lec);
  return r;
}

// Lines 1 to 22 of a family block.
std::vector<std::string> dsp_cabecera_bloque(const std::string& posicion, const DatosBarra& d,
                                             const GrupoLineas& g, const GeometriaGrupo& geo) {
  return {"BARRA",
          "#" + posicion,
          "DATOS",
          dsp_titulos_datos(),
          d.linea,
          "DATOS TRANSVERSALES",
          g.transversal,
          "PTOS LONGITUDINALES INICIALES, REPLANTEO",
          g.inicial_replanteo,
          "PTOS LONGITUDINALES INICIALES, GEOMETRIA",
          g.inicial_geometria,
          "DISTANCIAS Y PENDIENTES DEFINIDAS GEOMETRICAMENTE",
          dsp_lista_tramos(geo.geometria_inicial),
          "PTOS LONGITUDINALES FINALES, REPLANTEO",
          geo.final_replanteo,
          "PTOS LONGITUDINALES FINALES, GEOMETRIA",
          geo.final_geometria,
          "DISTANCIAS Y PENDIENTES DEFINIDAS GEOMETRICAMENTE",
          dsp_lista_tramos(geo.geometria_final),
          dsp_titulos_patillas(),
          g.patillas,
          "MED"};
}

datos_Definicion dsp_definicion(const std::string& posicion, const GeometriaGrupo& geo) {
  datos_Definicion def;
  def.nombre = posicion;
  const int ni = std::min<int>(static_cast<int>(geo.replanteo_inicial.size()), kMaximoTramosPieza);
  for (int i = 1; i <= ni; ++i) {
    def.longitudes_iniciales[i] = geo.replanteo_inicial[i - 1].longitud;
    def.direcciones_iniciales[i] = geo.replanteo_inicial[i - 1].direccion;
  }
  def.numero_tramos_inicial = ni;
  const int nf = std::min<int>(static_cast<int>(geo.replanteo_final.size()), kMaximoTramosPieza);
  for (int i = 1; i <= nf; ++i) {
    def.longitudes_finales[i] = geo.replanteo_final[i - 1].longitud;
    def.direcciones_finales[i] = geo.replanteo_final[i - 1].direccion;
  }
  def.numero_tramos_final = nf;
  return def;
}

// The lap of a bar of `diametro`: twice the anchorage of the element's concrete; any other
// element keeps the lap last used. 0 is reported and replaced by kSolapeMinimo.
double dsp_solape(int diametro, const DatosBarra& d, LecturaDespiece& lec) {
  if (d.elemento == "EST") {
    lec.solape = lee_anclaje_estribo_doble(diametro, d.posicion_adherencia);
  } else if (d.elemento == "CIM") {
    lec.solape = lee_anclaje_cimentacion_doble(diametro, d.posicion_adherencia);
  }
  if (lec.solape == 0.0) {
    escribe_mensaje_menu("Longitud de solape = 0 para Ø=" + entero_a_texto(diametro));
    return kSolapeMinimo;
  }
  return lec.solape;
}

// One family of a group: its diameter and count, the first letter index after `desplazamiento`,
// the memo text of each bar.
struct Familia {
  int diametro = 0;
  int numero = 0;
  int desplazamiento = 0;
  bool segunda = false;
};

// Cuts the bars of a family and gathers its MED and summary records. Returns false, with the
// warning shown, when a piece would need a letter past the last one; `letras` gets the highest
// letter index used (0 for none).
bool dsp_corta_familia(const std::string& posicion, const Familia& fam, const DatosBarra& d,
                       const GeometriaGrupo& geo, LecturaDespiece& lec,
                       std::vector<std::string>& registros, int& letras) {
  letras = 0;
  if (fam.numero <= 0) return true;
  const datos_Definicion def = dsp_definicion(posicion, geo);
  std::vector<double> sumas(kMaximoPiezasBarra + 1, 0.0);
  int piezas_ultima = 0;
  const double li = geo.longitud_inicial;
  const double lf = geo.longitud_final;
  const std::string n_txt = entero_a_texto(fam.numero);
  // The lap depends on the diameter and the element only: looked up once for the family, not
  // once a bar (each look-up reads the project's tables again).
  const double solape = dsp_solape(fam.diametro, d, lec);
  // A hook is cut at its design length raised to the centimetre, the length its record lists: the
  // segments of every piece are then whole centimetres, and the listed ones add up to the piece.
  double gancho1 = geo.h1;
  double gancho2 = geo.h2;
  redondea_a_centesimas(gancho1);
  redondea_a_centesimas(gancho2);
  for (int b = 0; b <= fam.numero; ++b) {
    if (fam.segunda) {
      escribe_mensaje_menu("corte de barras de " + entero_a_texto(b) + "de " + n_txt);
    } else {
      escribe_mensaje_menu("Despiece de la barra " + entero_a_texto(b) + " de " + n_txt);
    }
    double longitud = std::min(li, lf) + std::fabs(li - lf) * b / fam.numero;
    redondea_a_centesimas(longitud);
    int piezas = 0;
    datos_Despiece despiece;
    if (fam.numero >= 2) {
      corta_barra_en_piezas(posicion, piezas, despiece, def, longitud, gancho1, geo.a1, gancho2,
                            geo.a2, solape, b, fam.numero);
    }
    if (piezas > 0 && piezas + fam.desplazamiento > kNumeroLetrasPieza) {
      muestra_mensaje(kAvisoMasDe74Piezas);
      return false;
    }
    for (int k = 1; k <= piezas; ++k) {
      std::string letra;
      obten_letra_pieza(k + fam.desplazamiento, letra);
      PiezaDespiece& pieza = despiece.piezas[k];
      // The piece's length is the sum of its segments as listed (each a whole number of
      // centimetres as cut), the sum rounded once to shed the bits a sum of doubles leaves.
      double total = 0.0;
      int i = 1;
      do {
        double l = pieza[i];
        double a = pieza[kMaximoTramosPieza + i];
        redondea_a_centesimas(l);
        redondea_a_centesimas(a);
        total += l;
        registros.push_back(dsp_ancho5(dsp_entero(posicion, lec)) + " " + alinea_derecha(letra, 5) +
                            " " + dsp_ancho5(piezas) + " " + dsp_ancho5(b) + " " +
                            dsp_ancho5(fam.diametro) + " " + dsp_ancho5(fam.numero) + " " +
                            formatea_fijo(l, 3, 10) + " " + formatea_fijo(a, 3, 10));
        ++i;
      } while (i <= kMaximoTramosPieza && pieza[i] != 0.0);
      redondea_a_centesimas(total);
      pieza[0] = total;
      registros.push_back("MED," + posicion + "," + alinea_derecha(letra, 5) + "," +
                          formatea_fijo(total, 3, 10));
      sumas[k] += total;
    }
    letras = std::max(letras, piezas + fam.desplazamiento);
    piezas_ultima = piezas;
  }
  for (int k = 1; k <= piezas_ultima; ++k) {
    std::string letra;
    obten_letra_pieza(k + fam.desplazamiento, letra);
    // A bar of one piece is marked by its position alone, unless its letter follows another
    // family's letters in the same position.
    if (piezas_ultima == 1 && fam.desplazamiento == 0) letra.clear();
    registros.push_back("AEH500        ," + alinea_derecha(posicion + letra, 5) + "," +
                        dsp_ancho5(fam.numero) + "," + dsp_ancho5(fam.diametro) + " ," +
                        formatea_fijo(sumas[k] / (fam.numero + 1), 3, 10) + ",");
  }
  return true;
}

// The memo line `texto`, then the end of the request with it as the reason.
[[noreturn]] void dsp_detiene(const std::string& texto) {
  escribe_mensaje_menu(texto);
  detiene_programa(texto);
}

// A bar count of position `posicion` past kMaximoBarrasFamilia ends the request, naming the
// setting-out file, the position and the count.
[[noreturn]] void dsp_rechaza_cuenta(const std::string& posicion, const std::string& que,
                                     const std::string& valor, const LecturaDespiece& lec) {
  dsp_detiene("Posición #" + posicion + ": " + que + " = " + valor + ", máximo " +
              entero_a_texto(kMaximoBarrasFamilia) + " en " + ruta_pantalla(lec.archivo));
}

// The count of bars spaced `separacion` over `ancho`, checked before it becomes an integer.
double dsp_cociente_barras(double ancho, double separacion, const std::string& posicion,
                           const LecturaDespiece& lec) {
  const double q = ancho / separacion;
  if (!(std::fabs(q) < static_cast<double>(kMaximoBarrasFamilia)))
    dsp_rechaza_cuenta(posicion, "número de barras", formatea_general(q), lec);
  return q;
}

// n times a factor of the data line; a product past the bound ends the request, one below minus
// the bound (no bars either way) is left as not given.
int dsp_multiplica_barras(int n, int factor, const std::string& posicion,
                          const LecturaDespiece& lec) {
  const long long p = static_cast<long long>(n) * factor;
  if (p > kMaximoBarrasFamilia)
    dsp_rechaza_cuenta(posicion, "número de barras", entero_a_texto(p), lec);
  return p < -kMaximoBarrasFamilia ? kNoDado : static_cast<int>(p);
}

// Bar counts from the transversal segments (D1 the first, m their mean), CAPAS and VECES.
void dsp_cuenta_barras(DatosBarra& d, const Tramos& trans, const std::string& posicion,
                       const LecturaDespiece& lec) {
  const double d1 = trans.empty() ? 0.0 : trans.front().longitud;
  const double media = trans.empty() ? 0.0 : dsp_longitud_total(trans) / trans.size();
  // A count given with its spacing stands when it fills the mean length (the quotient decided as
  // the counts below are, whatever the frame of the coordinates).
  auto cuadra = [media](int n, double s) {
    return std::fabs(media / s - n) <= kToleranciaCuentaBarras;
  };
  if (d.n1 > 0 && d.s1 > 0 && !cuadra(d.n1, d.s1)) d.n1 = kNoDado;
  if (d.n2 > 0 && d.s2 > 0 && !cuadra(d.n2, d.s2)) d.n2 = kNoDado;
  if (d.n1 == 1) d.n1 = 2;
  if (d.n2 == 1) d.n2 = 2;
  if ((d.n1 == kNoDado || d.n1 == 0) && d.s1 > 0) {
    const double cociente1 = dsp_cociente_barras(d1, d.s1, posicion, lec);
    d.n1 = static_cast<int>(redondea_cuenta_barras(cociente1)) + 1;
    if (d.s2 > 0) {
      const double cociente2 = dsp_cociente_barras(d1, d.s2, posicion, lec);
      d.n2 = static_cast<int>(trunca_cuenta_barras(cociente2)) + 1;
    }
  }
  if (d.n1 != 0 && d.n1 != 1 && d.s1 == kNoDado) d.s1 = d1 / (d.n1 - 1);
  if (d.n2 != 0 && d.n2 != 1 && d.n2 != kNoDado && d.s2 == kNoDado) d.s2 = d1 / (d.n2 - 1);
  if (d.capas != kNoDado && d.capas != 0) {
    d.n1 = dsp_multiplica_barras(d.n1, d.capas, posicion, lec);
    d.n2 = dsp_multiplica_barras(d.n2, d.capas, posicion, lec);
  }
  if (d.veces != kNoDado && d.veces != 0) {
    d.n1 = dsp_multiplica_barras(d.n1, d.veces, posicion, lec);
    d.n2 = dsp_multiplica_barras(d.n2, d.veces, posicion, lec);
  }
  // A count the data line gave directly (no factor) is bounded too.
  for (const int n : {d.n1, d.n2}) {
    if (n > kMaximoBarrasFamilia)
      dsp_rechaza_cuenta(posicion, "número de barras", entero_a_texto(n), lec);
  }
}

// A bar length past kLongitudMaximaBarra, or no number, ends the request.
void dsp_comprueba_longitud(double longitud, const std::string& posicion,
                            const LecturaDespiece& lec) {
  if (std::fabs(longitud) <= kLongitudMaximaBarra) return;
  dsp_detiene("Posición #" + posicion + ": longitud de barra = " + formatea_general(longitud) +
              " m, máximo " + formatea_general(kLongitudMaximaBarra) + " m en " +
              ruta_pantalla(lec.archivo));
}

// One group: both family blocks, or their headings alone when the letters run out.
void dsp_escribe_grupo(TArchivoTexto& g, const std::string& posicion, DatosBarra d,
                       const GrupoLineas& lineas, LecturaDespiece& lec) {
  const Tramos trans = dsp_tramos_transversales(lineas.transversal, lec);
  dsp_cuenta_barras(d, trans, posicion, lec);
  const GeometriaGrupo geo = dsp_geometria(lineas, lec);
  dsp_comprueba_longitud(geo.longitud_inicial, posicion, lec);
  dsp_comprueba_longitud(geo.longitud_final, posicion, lec);
  escribe_mensaje_menu("Generando corte de barras de la posición :" + posicion);

  std::vector<std::string> cabecera1, registros1, cabecera2, registros2;
  bool completo = true;
  int letras1 = 0;
  if (d.phi1 != kNoDado) {
    cabecera1 = dsp_cabecera_bloque(posicion, d, lineas, geo);
    completo = dsp_corta_familia(posicion, {d.phi1, d.n1, 0, false}, d, geo, lec, registros1,
                                 letras1);
  }
  if (d.phi2 != kNoDado) {
    cabecera2 = dsp_cabecera_bloque(posicion, d, lineas, geo);
    int letras2 = 0;
    if (completo) {
      completo = dsp_corta_familia(posicion, {d.phi2, d.n2, letras1, true}, d, geo, lec,
                                   registros2, letras2);
    }
  }
  for (const auto& l : cabecera1) g.escribe_linea(l);
  if (completo) for (const auto& l : registros1) g.escribe_linea(l);
  for (const auto& l : cabecera2) g.escribe_linea(l);
  if (completo) for (const auto& l : registros2) g.escribe_linea(l);
}

// Reads the next line into `linea`; false at the end of the file.
bool dsp_siguiente(TArchivoTexto& f, std::string& linea) {
  if (f.fin_archivo()) return false;
  linea = f.lee_linea();
  return true;
}

void dsp_escribe_despiece(TArchivoTexto& f, TArchivoTexto& g, LecturaDespiece& lec) {
  f.salta_lineas(2);
  std::string linea;
  while (dsp_siguiente(f, linea)) {
    if (posicion("#", linea) == 0) {
      g.escribe_linea("0");
      continue;
    }
    if (linea == "#50" || linea == "#111") {
      escribe_mensaje_menu("Generando despiece " + linea);
      procesa_mensajes_pendientes();
    }
    std::string posicion_barra = copia_desde(linea, posicion("#", linea) + 1);
    std::string datos_linea;
    if (!dsp_siguiente(f, datos_linea)) {
      g.escribe_linea("0");
      break;
    }
    const DatosBarra datos = dsp_lee_datos(datos_linea, lec);
    if (datos.phi1 < 0 && datos.s1 < 0 && datos.n1 < 0) {
      escribe_mensaje_menu("No existe " + linea);
      g.escribe_linea("0");
      continue;
    }
    GrupoLineas grupo;
    bool hay_grupo = dsp_siguiente(f, grupo.transversal);
    while (hay_grupo) {
      // A group cut short by the end of the file is not written.
      if (!dsp_siguiente(f, grupo.inicial_replanteo) ||
          !dsp_siguiente(f, grupo.inicial_geometria) || !dsp_siguiente(f, grupo.final_replanteo) ||
          !dsp_siguiente(f, grupo.final_geometria) || !dsp_siguiente(f, grupo.patillas)) {
        break;
      }
      dsp_escribe_grupo(g, posicion_barra, datos, grupo, lec);
      std::string siguiente;
      if (!dsp_siguiente(f, siguiente) || siguiente == ".") break;
      grupo.transversal = siguiente;
      posicion_barra = entero_a_texto(dsp_entero(posicion_barra, lec) + 1);
      g.escribe_linea("0");
    }
    g.escribe_linea("0");
  }
  g.escribe_linea("fin");
}

}  // namespace

void genera_despiece_des(int n) {
  const std::string base = BaseObra + "Med" + entero_a_texto(n);
  LecturaDespiece lec;
  lec.archivo = base + ".tmp";
  TArchivoTexto f;
  abre_lectura(f, lec.archivo);
  // A missing setting-out file has been reported by the opening; no schedule is made from it.
  if (!f.abierto()) return;
  const std::string ruta = base + ".des";
  // The bar drawers read this schedule anew.
  olvida_despiece_en_memoria(ruta);
  TArchivoTexto g;
  g.asigna(ruta);
  if (!g.crea()) {
    resultado_es();
    muestra_mensaje("Error en archivo *.des");
    f.cierra();
    return;
  }
  escribe_o_descarta(ruta, g, [&] {
    dsp_escribe_despiece(f, g, lec);
    g.cierra();
  });
  f.cierra();
}

void obten_letra_pieza(int indice, std::string& letra) {
  if (indice >= 1 && indice <= kNumeroLetrasPieza) letra = kLetrasPieza[indice - 1];
}

void obten_numero_letra(int& indice, const std::string& letra) {
  for (int i = 1; i <= kNumeroLetrasPieza; ++i) {
    if (letra == kLetrasPieza[i - 1]) {
      indice = i;
      return;
    }
  }
}

void obten_numero_ultima_letra(int& indice, const std::string& texto) {
  obten_numero_letra(indice, caracter(texto, longitud(texto)));
}

bool es_letra_pieza(const std::string& texto) {
  int i = 0;
  obten_numero_letra(i, texto);
  return i != 0;
}

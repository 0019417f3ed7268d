// Sections derived from a steel section: the compactness file, the plate ("-V") and band sections
// of a rolled profile, and the additional moment of the effective section.

#include "section/secciones_derivadas.hpp"

#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/bloques_clave.hpp"
#include "common/errores.hpp"
#include "common/listas.hpp"
#include "common/texto.hpp"
#include "section/chapas.hpp"

namespace {

// A coordinate this close to a limit counts as lying on it.
constexpr double kTolerancia = 0.00001;

// Points of one zone of an outline, in point order.
struct Zona {
  TReales y;
  TReales z;
  int cuenta() const { return y.longitud(); }
  // A zone of fewer than two points holds no usable outline.
  bool vacia() const { return cuenta() < 2; }
  void anade(double py, double pz) {
    y.push_back(py);
    z.push_back(pz);
  }
};

// The part of a closed outline on one side of the level z = nivel: at or above it (`arriba`) or at
// or below it, a point within the tolerance counting as on the level. Points keep their order; a
// side from one side of the level to the other, neither end on it, gives its crossing point.
Zona recorta_semiplano(const Zona& zona, double nivel, bool arriba) {
  const auto distancia = [&](int i) { return arriba ? zona.z[i] - nivel : nivel - zona.z[i]; };
  Zona r;
  const int n = zona.cuenta();
  for (int i = 0; i < n; ++i) {
    const int j = (i + 1) % n;
    const double da = distancia(i);
    const double db = distancia(j);
    if (da >= -kTolerancia) r.anade(zona.y[i], zona.z[i]);
    if ((da > kTolerancia && db < -kTolerancia) || (da < -kTolerancia && db > kTolerancia)) {
      const double t = da / (da - db);
      r.anade(zona.y[i] + t * (zona.y[j] - zona.y[i]), nivel);
    }
  }
  return r;
}

// The outline without a point that repeats the one before it, closed on its first point.
Zona sin_repetidos(const Zona& zona) {
  Zona r;
  const auto igual = [](double y1, double z1, double y2, double z2) {
    return std::fabs(y1 - y2) <= kTolerancia && std::fabs(z1 - z2) <= kTolerancia;
  };
  for (int i = 0; i < zona.cuenta(); ++i) {
    const int k = r.cuenta();
    if (k > 0 && igual(r.y[k - 1], r.z[k - 1], zona.y[i], zona.z[i])) continue;
    r.anade(zona.y[i], zona.z[i]);
  }
  // A closing point that the loop dropped as a repeat of the one before comes back.
  while (r.cuenta() > 2 && igual(r.y[r.cuenta() - 1], r.z[r.cuenta() - 1], r.y[0], r.z[0])) {
    const int n = r.cuenta() - 1;
    r.y.fija_longitud(n);
    r.z.fija_longitud(n);
  }
  if (r.cuenta() >= 2) {
    const double y0 = r.y[0], z0 = r.z[0];
    r.anade(y0, z0);
  }
  return r;
}

void asigna_zona(TSeccion& s, int n, const Zona& zona) {
  asigna_puntos_parte(s, n, zona.cuenta(), zona.y, zona.z);
}

// The name of a derived section: the base name less its last four characters, then the suffix.
std::string nombre_derivado(const std::string& base, const std::string& sufijo) {
  return copia(base, 1, longitud(base) - 4) + sufijo;
}

void limites_parte(const TSeccion& s, int n, double& ancho_y, double& alto_z) {
  double ymin, ymax, zmin, zmax;
  s.CalculaLimitesParte(n, ymin, ymax, zmin, zmax);
  ancho_y = std::fabs(ymin - ymax);
  alto_z = std::fabs(zmin - zmax);
}

// Parts of the band section that are not plates, by profile family.
bool parte_no_chapa_en_franja(int familia, int i) {
  switch (familia) {
    case 0: return i == 6 || i == 7;              // the two root zones
    case 1: return i >= 2 && i <= 7;              // tapered outstands and root zones
    case 2: return i == 4 || i == 5;
    case 3: return i >= 2 && i <= 5;
    case 4: return i == 3;                        // the heel; the two legs are outstands
    default: return false;
  }
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Copies and outlines

void copia_tabla_materiales(TMateriales& destino, const TMateriales& origen) {
  destino.leyes = origen.leyes;
  destino.carpeta = origen.carpeta;
}

void copia_seccion(const TSeccion& origen, TSeccion& destino) {
  destino.carpeta_seccion = origen.carpeta_seccion;
  destino.nombre_archivo = origen.nombre_archivo;
  destino.archivo_leido = origen.archivo_leido;
  destino.datos = origen.datos;
  destino.origen_puntos = origen.origen_puntos;
  copia_tabla_materiales(destino.materiales, origen.materiales);
}

void asigna_puntos_parte(TSeccion& seccion, int n, int cuenta, TReales y, TReales z) {
  if (y.longitud() <= 5) {
    y.fija_longitud(4);
    z.fija_longitud(4);
    rota_lista_a_extremo(y, z, false);
    cuenta = 4;
  }
  parte& p = seccion.datos.partes[n];
  p.num_puntos = cuenta;
  for (int i = 1; i <= cuenta; ++i) {
    p.y[i] = y[i - 1];
    p.z[i] = z[i - 1];
  }
}

// ---------------------------------------------------------------------------------------------
// Compactness file

void TSeccion::EscribeCompacidad(const std::string& archivo) const {
  TArchivoTexto f;
  crea_archivo(f, archivo);
  f.escribe_linea("[COMPACIDAD]");
  for (int i = 1; i <= datos.num_partes; ++i) {
    const parte& p = datos.partes[i];
    const bool esbelta = p.es_chapa && !p.chapa_compacta;
    f.escribe_linea(alinea_derecha(entero_a_texto(i), 5) + (esbelta ? " B" : " C"));
  }
  f.cierra();
}

void TSeccion::LeeCompacidad(const std::string& archivo) {
  TArchivoTexto f;
  abre_lectura(f, archivo);
  // The opener has already reported a file that cannot be read; the marks stay as they are.
  if (!f.abierto()) return;
  bool encontrado = false;
  cabecera_contiene("[COMPACIDAD]", f, encontrado);
  if (encontrado) {
    for (int i = 1; i <= datos.num_partes; ++i) {
      int n = 0;
      TCampos campos;
      separa_campos(f.lee_linea(), ' ', n, campos);
      parte& p = datos.partes[i];
      if (p.es_chapa) {
        const std::string marca = copia(campos[2], 1, 1);
        p.chapa_compacta = marca == "C" || marca == "c";
      } else {
        p.chapa_compacta = true;
      }
    }
  }
  f.cierra();
}

// ---------------------------------------------------------------------------------------------
// Plate section of a profile

void TSeccion::CreaSeccionCortante(int n, const std::string& sufijo, double y_izq, double y_der,
                                   double tf, double b, double tw, double h, double r, double d,
                                   bool angular) const {
  TSeccion copia_sec;
  copia_seccion(*this, copia_sec);
  seccion& s = copia_sec.datos;
  const int m = s.num_partes;

  // Four candidate outstands, each a slender plate of the flange thickness.
  for (int j = m + 1; j <= m + 4; ++j) {
    s.partes[j] = s.partes[n];
    parte& p = s.partes[j];
    p.es_chapa = true;
    p.chapa_compacta = false;
    p.chapa_e1 = tf;
    p.chapa_c1 = p.chapa_c2 = p.chapa_eint1 = p.chapa_bt = 0.0;
    p.tipo_secundario = u'N';
    p.grupo = 1;
  }

  // Zones of the outline: 1 and 2 beyond the web strip at +y (below and above z = 0), 3 the web
  // strip, 4 and 5 beyond it at -y. A point on y_izq or y_der belongs to both neighbours.
  std::array<Zona, 6> zonas;  // 1..5
  const parte& original = datos.partes[n];
  for (int i = 1; i <= original.num_puntos; ++i) {
    const double y = original.y[i];
    const double z = original.z[i];
    const bool derecha = y >= y_der - kTolerancia;
    const bool izquierda = y <= y_izq + kTolerancia;
    const bool abajo = z > kTolerancia;
    const bool arriba = z <= kTolerancia;
    if (derecha && abajo) zonas[1].anade(y, z);
    if (derecha && arriba) zonas[2].anade(y, z);
    if (y >= y_izq - kTolerancia && y <= y_der + kTolerancia) zonas[3].anade(y, z);
    if (izquierda && abajo) zonas[4].anade(y, z);
    if (izquierda && arriba) zonas[5].anade(y, z);
  }
  int k = 0;
  for (int j : {1, 2, 4, 5})
    if (!zonas[j].vacia()) ++k;
  s.num_partes = m + k;

  // The web strip.
  asigna_zona(copia_sec, n, zonas[3]);
  {
    parte& alma = s.partes[n];
    alma.es_chapa = true;
    alma.chapa_compacta = false;
    alma.chapa_e1 = tw;
    alma.chapa_c1 = alma.chapa_c2 = alma.chapa_eint1 = 0.0;
    alma.chapa_b1 = alma.chapa_bt = angular ? h - tf - r : d;
  }

  // The outstands: the free edge is the end away from the web (chapa_c2 at +y, chapa_c1 at -y).
  if (k == 1) {
    for (int j : {1, 2, 4, 5}) {
      if (zonas[j].vacia()) continue;
      asigna_zona(copia_sec, m + 1, zonas[j]);
      break;
    }
    parte& p = s.partes[m + 1];
    p.chapa_c2 = b - tw - r;
    p.chapa_b1 = 0.0;
    p.chapa_bt = p.chapa_c2;
    p.chapa_e1 = tw;
  } else if (k == 2) {
    const bool lado_izquierdo = zonas[2].vacia();
    asigna_zona(copia_sec, m + 1, lado_izquierdo ? zonas[4] : zonas[1]);
    asigna_zona(copia_sec, m + 2, lado_izquierdo ? zonas[5] : zonas[2]);
    for (int j = m + 1; j <= m + 2; ++j) {
      parte& p = s.partes[j];
      if (lado_izquierdo)
        p.chapa_c1 = b - tw - r;
      else
        p.chapa_c2 = b - tw - r;
      p.chapa_b1 = 0.0;
      p.chapa_bt = p.chapa_c1 + p.chapa_c2;
      p.chapa_e1 = tf;
    }
  } else if (k == 4) {
    const double w = (b - tw - 2.0 * r) / 2.0;
    const std::array<int, 4> orden{1, 2, 4, 5};
    for (int j = 0; j < 4; ++j) {
      asigna_zona(copia_sec, m + 1 + j, zonas[orden[j]]);
      parte& p = s.partes[m + 1 + j];
      if (j < 2)
        p.chapa_c2 = w;
      else
        p.chapa_c1 = w;
      p.chapa_e1 = tf;
      p.chapa_b1 = 0.0;
      p.chapa_bt = p.chapa_c1 + p.chapa_c2;
    }
  }

  for (int i = 1; i <= s.num_partes; ++i) {
    parte& p = s.partes[i];
    p.chapa_bt = p.chapa_c1 + p.chapa_c2 + 2.0 * p.chapa_eint1 + p.chapa_b1;
  }

  copia_sec.nombre_archivo = nombre_derivado(nombre_archivo, sufijo);
  s.nombre = copia_sec.nombre_archivo;
  copia_sec.EscribeSeccionGolt(true, true);
}

// ---------------------------------------------------------------------------------------------
// Band section of a plate section

void TSeccion::RecortaSeccionFranja(int n, const std::string& sufijo, double z_sup, double z_inf,
                                    double r, double tf, double tw, double /*d*/,
                                    int familia) const {
  TSeccion copia_sec;
  copia_seccion(*this, copia_sec);
  seccion& s = copia_sec.datos;
  const int m = s.num_partes;
  s.partes[m + 1] = s.partes[n];
  s.partes[m + 2] = s.partes[n];

  // Bands of the outline: A below z_sup (the lower root zone), B the straight web between the
  // levels, C above z_inf (the upper root zone). A point on a level belongs to both neighbours,
  // and a side that crosses a level without a point on it is cut there (the back of a tapered
  // channel's web runs from flange to flange in one side).
  Zona entera;
  const parte& original = datos.partes[n];
  for (int i = 1; i <= original.num_puntos; ++i) entera.anade(original.y[i], original.z[i]);
  const Zona banda_a = sin_repetidos(recorta_semiplano(entera, z_sup, true));
  const Zona banda_b =
      sin_repetidos(recorta_semiplano(recorta_semiplano(entera, z_inf, true), z_sup, false));
  const Zona banda_c = sin_repetidos(recorta_semiplano(entera, z_inf, false));
  const int v = !banda_a.vacia() + !banda_b.vacia() + !banda_c.vacia();
  // A part without a usable outline keeps its place (and the parts after it are not dropped).
  s.num_partes = v > 0 ? m + v - 1 : m;

  s.partes[n].tipo_secundario = u'A';
  s.partes[n].grupo = 1;

  // A root zone: a polygon of the web's law marked as web, with its own extents as plate values.
  auto zona_de_raiz = [&](int j) {
    parte& p = s.partes[j];
    p.ley = s.partes[n].ley;
    p.tipo = u'X';
    limites_parte(copia_sec, j, p.chapa_b1, p.chapa_e1);
    p.tipo_secundario = u'A';
  };

  if (v == 1) {
    asigna_zona(copia_sec, n, !banda_a.vacia() ? banda_a : !banda_b.vacia() ? banda_b : banda_c);
  } else if (v == 2) {
    if (banda_a.vacia()) {
      asigna_zona(copia_sec, n, banda_c);
      asigna_zona(copia_sec, m + 1, banda_b);
    } else {
      asigna_zona(copia_sec, n, banda_a);
      asigna_zona(copia_sec, m + 1, banda_b.vacia() ? banda_c : banda_b);
    }
    s.partes[m + 1].ley = s.partes[n].ley;
    s.partes[m + 1].tipo = u'X';
    parte& p = s.partes[n];
    limites_parte(copia_sec, n, p.chapa_e1, p.chapa_c2);
    p.chapa_c1 = p.chapa_b1 = 0.0;
    // An angle's leg along z: an outstand whose free edge, its toe, is the band's end away from
    // the heel, where the plate starts (the end of smaller z): a first outstand.
    if (familia == 4) std::swap(p.chapa_c1, p.chapa_c2);
    limites_parte(copia_sec, m + 1, s.partes[m + 1].chapa_b1, s.partes[m + 1].chapa_e1);
    s.partes[m + 1].tipo_secundario = u'A';
  } else if (v == 3) {
    asigna_zona(copia_sec, m + 1, banda_a);
    asigna_zona(copia_sec, n, banda_b);
    asigna_zona(copia_sec, m + 2, banda_c);
    zona_de_raiz(m + 1);
    zona_de_raiz(m + 2);
  }

  // The four characters dropped are the ".sec" extension that the reader gives the plate
  // section's name; a name without it is taken whole, so that the file read back below is the one
  // just written.
  const bool con_extension = iguales_sin_mayusculas(copia_desde(nombre_archivo,
                                                                longitud(nombre_archivo) - 3),
                                                    ".sec");
  copia_sec.nombre_archivo =
      nombre_derivado(con_extension ? nombre_archivo : nombre_archivo + ".sec", sufijo);
  s.nombre = copia_sec.nombre_archivo;
  s.tipo = "PMet";
  copia_sec.EscribeSeccionGolt(false, true);

  copia_sec.LeeArchivoSec(false, "", true, true);
  // The factors make the webs' areas the shear area of EN 1993-1-1 6.2.6(3): for an I or H
  // section A - 2 b tf + (tw + 2 r) tf, for a channel A - 2 b tf + (tw + r) tf (b the profile's
  // width, A its area), the root zones taking what the straight web leaves of it (for parallel
  // flanges, half of the flange in front of the web each); an angle's is its leg along z, h t, so
  // each band of that leg counts its strip of the leg's thickness. Other parts of more than five
  // points take (A - (tw/2 + r) tf) / A of their area A.
  double area_total = 0.0, area_almas = 0.0, area_raices = 0.0;
  for (int i = 1; i <= s.num_partes; ++i) {
    const double a = std::fabs(copia_sec.CalculaAreaParte(i));
    area_total += a;
    if (s.partes[i].tipo_secundario == u'A')
      (s.partes[i].num_puntos > 5 ? area_raices : area_almas) += a;
  }
  double ymin = 0.0, ymax = 0.0, zmin = 0.0, zmax = 0.0;
  copia_sec.CalculaLimites(ymin, ymax, zmin, zmax);
  const double frente_alma = familia == 2 || familia == 3 ? tw + r : tw + 2.0 * r;
  const double cortante = area_total - 2.0 * (ymax - ymin) * tf + frente_alma * tf;
  for (int i = 1; i <= s.num_partes; ++i) {
    parte& p = s.partes[i];
    const double area = copia_sec.CalculaAreaParte(i);
    if (familia == 4) {
      if (area == 0.0) throw ErrorCalculo("División por cero");
      double ancho = 0.0, alto = 0.0;
      limites_parte(copia_sec, i, ancho, alto);
      p.factor = p.tipo_secundario == u'A' ? tw * alto / std::fabs(area) : 1.0;
    } else if (p.num_puntos <= 5) {
      p.factor = 1.0;
    } else if (area == 0.0) {
      throw ErrorCalculo("División por cero");
    } else if (p.tipo_secundario == u'A' && familia >= 0 && familia <= 3) {
      p.factor = (cortante - area_almas) / area_raices;
    } else {
      p.factor = (area - (tw / 2.0 + r) * tf) / area;
    }
  }
  for (int i = 1; i <= s.num_partes; ++i) {
    parte& p = s.partes[i];
    if (p.es_chapa) {
      p.chapa_bt = p.chapa_b1 + p.chapa_c1 + p.chapa_c2;
      p.chapa_eint1 = 0.0;
    }
    if (parte_no_chapa_en_franja(familia, i)) p.es_chapa = false;
  }
  copia_sec.EscribeSeccionGolt(false, true);
}

// ---------------------------------------------------------------------------------------------
// Additional moment of the effective section

double TSeccion::CalculaMomentoAdicionalEficaz(double eps, double /*chi*/) const {
  const double zg0 = CalculaZg(0.0, 0.0, 0.0);
  const double Nu = CalculaAxilUniforme(false, eps);
  double ymin, ymax, zmin, zmax;
  CalculaLimites(ymin, ymax, zmin, zmax);
  const double H = std::fabs(zmax - zmin);

  // The slender plates are reduced on a copy, so that this section (and any change of it not yet
  // written to its file) is left exactly as it was.
  TSeccion eficaz;
  copia_seccion(*this, eficaz);
  for (int i = 1; i <= eficaz.datos.num_partes; ++i) {
    parte& p = eficaz.datos.partes[i];
    if (p.inactiva || !p.es_chapa) continue;
    double c1 = 0.0, b1 = 0.0, c2 = 0.0;
    // A plane of almost uniform strain eps: eps (1000 H - z) / (1001 H).
    calcula_parte_eficaz(eficaz.materiales.leyes, p, -eps / (1001.0 * H), 1000.0 * H, 0.0, c1, b1,
                         c2);
  }
  const double zg1 = eficaz.CalculaZg(0.0, 0.0, 0.0);
  return (zg1 - zg0) * Nu;
}

// Section builders: rectangles, rolled steel profiles (drawn from their catalogue dimensions),
// composed and rotated sections, and the check that a section file can be read.

#include "section/constructores_seccion.hpp"

#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "common/archivo_texto.hpp"
#include "common/errores.hpp"
#include "common/numeros.hpp"
#include "common/tabla.hpp"
#include "section/plano_deformacion.hpp"
#include "section/seccion.hpp"

void invierte_orden_puntos(int n, TPuntosParte& y, TPuntosParte& z) {
  for (int i = 1; i <= n / 2; ++i) {
    std::swap(y[i], y[n + 1 - i]);
    std::swap(z[i], z[n + 1 - i]);
  }
}

namespace {

using Punto = std::pair<double, double>;
using Puntos = std::vector<Punto>;

// Every fillet is drawn with this many equal angular steps (steps + 1 points).
constexpr int kPasosArco = 6;

// Appends the points of a circular arc about (yc, zc) from angle a0 to a1, both ends included.
void anade_arco(Puntos& p, double yc, double zc, double r, double a0, double a1) {
  for (int k = 0; k <= kPasosArco; ++k) {
    const double a = a0 + (a1 - a0) * k / kPasosArco;
    p.emplace_back(yc + r * std::cos(a), zc + r * std::sin(a));
  }
}

Puntos invertida(Puntos p) { return Puntos(p.rbegin(), p.rend()); }
Puntos simetrica_y(Puntos p) {  // mirror about the z axis
  for (auto& [y, z] : p) y = -y;
  return p;
}
Puntos simetrica_z(Puntos p) {  // mirror about the y axis
  for (auto& [y, z] : p) z = -z;
  return p;
}
void anade(Puntos& a, const Puntos& b) { a.insert(a.end(), b.begin(), b.end()); }

// I or H section with parallel flanges, origin at the centre of the web.
Puntos perfil_i_paralelo(double h, double b, double tw, double tf, double r1) {
  const double yr = tw / 2 + r1;    // where the root fillets meet the flanges
  const double zi = h / 2 - tf;     // inner face of the flanges
  Puntos lado;                      // right side, from the top flange's tip down
  lado.emplace_back(b / 2, zi);
  anade_arco(lado, yr, zi - r1, r1, std::numbers::pi / 2, std::numbers::pi);
  anade_arco(lado, yr, -(zi - r1), r1, std::numbers::pi, 3 * std::numbers::pi / 2);
  lado.emplace_back(b / 2, -zi);
  Puntos p = lado;
  anade(p, {{b / 2, -h / 2}, {yr, -h / 2}, {-yr, -h / 2}, {-b / 2, -h / 2}});
  anade(p, simetrica_z(simetrica_y(lado)));  // the left side, upwards
  anade(p, {{-b / 2, h / 2}, {-yr, h / 2}, {yr, h / 2}, {b / 2, h / 2}});
  return p;
}

// Lower half of a tapered flange, from the web face at (y_alma, -d/2) to the bottom edge: root
// fillet r1, inner face at slope `pendiente` outwards, toe fillet r2 to the tip at y_punta, the tip
// down to the bottom edge and the bottom edge's point under the end of the root fillet.
Puntos ala_inclinada(double h, double y_alma, double y_punta, double r1, double d, double r2,
                     double pendiente) {
  const double alfa = std::atan(pendiente);
  const double barrido = std::numbers::pi / 2 - alfa;
  Puntos p;
  anade_arco(p, y_alma + r1, -d / 2, r1, std::numbers::pi, std::numbers::pi + barrido);
  const auto [ye, ze] = p.back();
  // Toe fillet: centre r2 inside the tip and r2 below the inner face.
  const double yc = y_punta - r2;
  const double zc = ze - pendiente * (yc - ye) - r2 * std::sqrt(1 + pendiente * pendiente);
  anade_arco(p, yc, zc, r2, std::numbers::pi / 2 - alfa, 0.0);
  p.emplace_back(y_punta, -h / 2);
  p.emplace_back(y_alma + r1 * (1 - std::cos(barrido)), -h / 2);
  return p;
}

// I section with tapered flanges (slope 0.14), origin at the centre of the web.
Puntos perfil_i_inclinado(double h, double b, double tw, double r1, double d, double r2) {
  const Puntos cuarto = ala_inclinada(h, tw / 2, b / 2, r1, d, r2, 0.14);
  Puntos p = cuarto;
  anade(p, invertida(simetrica_y(cuarto)));
  anade(p, simetrica_z(simetrica_y(cuarto)));
  anade(p, invertida(simetrica_z(cuarto)));
  return p;
}

// Channel with parallel flanges, origin at the back of the web, flanges towards +y.
Puntos perfil_u_paralelo(double h, double b, double tw, double tf, double r1, double d) {
  Puntos mitad;  // lower half
  anade_arco(mitad, tw + r1, -d / 2, r1, std::numbers::pi, 3 * std::numbers::pi / 2);
  anade(mitad, {{b, -(h / 2 - tf)}, {b, -h / 2}, {tw + r1, -h / 2}, {0.0, -h / 2}, {0.0, -d / 2}});
  Puntos p{{tw, d / 2}};
  anade(p, mitad);
  anade(p, invertida(simetrica_z(mitad)));
  return p;
}

// Channel with tapered flanges (slope 0.08 up to a depth of 0.3 m, 0.05 beyond).
Puntos perfil_u_inclinado(double h, double b, double tw, double r1, double d, double r2) {
  const double pendiente = h <= 0.3 ? 0.08 : 0.05;
  Puntos mitad = ala_inclinada(h, tw, b, r1, d, r2, pendiente);
  mitad.emplace_back(0.0, -h / 2);
  Puntos p{{tw, d / 2}};
  anade(p, mitad);
  anade(p, invertida(simetrica_z(mitad)));
  return p;
}

// Angle: heel at the origin, one leg along +y (length b), the other along -z (length h), both of
// thickness t.
Puntos perfil_angular(double h, double b, double t, double r1, double r2) {
  Puntos p{{0.0, 0.0}, {t + r1, 0.0}, {b, 0.0}};
  anade_arco(p, b - r2, -t + r2, r2, 0.0, -std::numbers::pi / 2);
  anade_arco(p, t + r1, -t - r1, r1, std::numbers::pi / 2, std::numbers::pi);
  anade_arco(p, t - r2, -h + r2, r2, 0.0, -std::numbers::pi / 2);
  anade(p, {{0.0, -h}, {0.0, -(t + r1)}, {0.0, 0.0}});
  return p;
}

// Keeps the letters A-Z, a-z and the digits of a text.
std::string solo_letras_y_cifras(const std::string& s) {
  std::string r;
  for (char c : s)
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) r += c;
  return r;
}

// The designation's blank-separated fields, cleaned and joined with "_".
std::string nombre_perfil(const std::string& designacion) {
  std::string r;
  std::size_t i = 0;
  bool primero = true;
  while (i < designacion.size()) {
    while (i < designacion.size() && designacion[i] == ' ') ++i;
    if (i >= designacion.size()) break;
    const std::size_t fin = designacion.find(' ', i);
    const std::string campo = designacion.substr(i, fin == std::string::npos ? fin : fin - i);
    r += (primero ? "" : "_") + solo_letras_y_cifras(campo);
    primero = false;
    i = fin == std::string::npos ? designacion.size() : fin;
  }
  return r;
}

// Part 1 of a fresh one-part section of one material, its law 1 read from the materials folder.
parte& inicia_parte_unica(TSeccion& s, const std::string& material, char16_t tipo) {
  s.datos = seccion{};
  s.PuntosComoConstruidos();
  s.datos.num_partes = 1;
  parte& p = s.datos.partes[1];
  p.tipo = tipo;
  p.archivo_material = material + ".MAT";
  p.material = material;
  p.ley = 1;
  p.grupo = 1;
  s.materiales.leyes[1].nombre = material;
  s.materiales.LeeMaterial(1);
  return p;
}

}  // namespace

void TSeccion::CreaPerfilMetalico(const std::string& designacion, const std::string& material,
                                  double h, double b, double tw, double tf, double r1, double d,
                                  double r2, int tipo_perfil) {
  nombre_archivo = designacion + "_" + material;
  parte& p = inicia_parte_unica(*this, material, u'X');
  datos.nombre = nombre_perfil(designacion) + "_" + material;
  datos.tipo = "PMet";

  h /= 1000;
  b /= 1000;
  tw /= 1000;
  tf /= 1000;
  r1 /= 1000;
  d /= 1000;
  r2 /= 1000;
  Puntos puntos;
  switch (tipo_perfil) {
    case 0: puntos = perfil_i_paralelo(h, b, tw, tf, r1); break;
    case 1: puntos = perfil_i_inclinado(h, b, tw, r1, d, r2); break;
    case 2: puntos = perfil_u_paralelo(h, b, tw, tf, r1, d); break;
    case 3: puntos = perfil_u_inclinado(h, b, tw, r1, d, r2); break;
    case 4: puntos = perfil_angular(h, b, tw, r1, r2); break;
    default: break;
  }
  int n = 0;
  for (const auto& [y, z] : puntos) {
    ++n;
    p.y[n] = y;
    p.z[n] = z;
  }
  if (n > 0) {  // closed on its first point
    ++n;
    p.y[n] = p.y[1];
    p.z[n] = p.z[1];
  }
  p.num_puntos = n;
  GeneraPuntosParte(1);
}

void TSeccion::CreaRectangular(const std::string& material, double ancho, double canto) {
  parte& p = inicia_parte_unica(*this, material, u'T');
  datos.nombre = "Rect_" + formatea_fijo(ancho * 100, 0) + "X" + formatea_fijo(canto * 100, 0);
  datos.tipo = "RMCZ";
  p.num_trapecios = 1;
  p.b_sup[1] = ancho;
  p.b_inf[1] = ancho;
  p.canto[1] = canto;
  GeneraPuntosParte(1);
}

void TSeccion::AnadeSeccion(TSeccion& otra) {
  TEnteros grupos;
  ListaGrupos(grupos);
  const int previas = datos.num_partes;
  const int total = previas + otra.datos.num_partes;
  if (total > kMaxPartes) lanza_fuera_de_rango(total, 0, kMaxPartes);
  datos.tipo = "GEN";
  for (int j = 1; j <= otra.datos.num_partes; ++j) {
    parte& original = otra.datos.partes[j];
    for (int g : grupos)
      if (g == original.grupo) {
        original.grupo = PrimerGrupoLibre(grupos);
        break;
      }
    const int k = previas + j;
    parte& copia = datos.partes[k];
    copia = original;
    // Bars stay bars and holes stay holes; every other outline is a polygon now.
    if (copia.tipo == u'p') copia.tipo = u'P';
    if (copia.tipo != u'P' && copia.tipo != u'f' && copia.tipo != u'H') copia.tipo = u'X';
    // The part owns the law slot of its new position.
    copia.ley = k;
    materiales.leyes[k].nombre = copia.material;
    materiales.LeeMaterial(k);
    datos.num_partes = k;
  }
  datos.num_partes = total;
}

void TSeccion::GiraSeccion(double angulo) {
  LeeArchivoSec(true, "", datos.tipo == "PMet", true);
  const MovimientoRigido giro = giro_alrededor(0.0, 0.0, angulo);
  for (int i = 1; i <= datos.num_partes; ++i) {
    parte& p = datos.partes[i];
    gira_puntos_poligono(puntos_guardados_parte(p), p.y, p.z, 0.0, 0.0, angulo);
    if (es_parte_con_centro(p.tipo)) {
      const double yc = p.yc, zc = p.zc;
      p.yc = giro.yy * yc + giro.yz * zc + giro.dy;
      p.zc = giro.zy * yc + giro.zz * zc + giro.dz;
    }
    mueve_deformacion_impuesta(p, giro, p.ysup);
    const int cuenta = p.num_puntos < 0 ? 0 : p.num_puntos;
    p.num_puntos_contorno = p.num_puntos;
    p.contorno_y.fija_longitud(cuenta);
    p.contorno_z.fija_longitud(cuenta);
    for (int j = 1; j <= cuenta; ++j) {
      p.contorno_y[j - 1] = p.y[j];
      p.contorno_z[j - 1] = p.z[j];
    }
  }
}

bool TSeccion::CompruebaSeccion(const std::string& nombre) const {
  TSeccion prueba;
  prueba.carpeta_seccion = carpeta_seccion;
  prueba.materiales.carpeta = materiales.carpeta;
  prueba.nombre_archivo = nombre;
  try {
    prueba.LeeArchivoSec(false, "", false, false);
  } catch (const ErrorPeticion&) {
    resultado_es();  // the failure has been reported; nothing stays pending
    return false;
  }
  return true;
}

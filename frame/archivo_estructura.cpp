// The structure file (".eDAT"): reader, writer, the node table built from the bar ends, the model
// generated from a chain of segments and the small services over the model's bars.

#include "frame/archivo_estructura.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/bloques_clave.hpp"
#include "common/errores.hpp"
#include "common/lectura_numeros.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "common/texto.hpp"
#include "section/contornos_seccion.hpp"

namespace {

bool empieza_por_letra(const std::string& campo, char mayuscula) {
  return !campo.empty() && (campo[0] == mayuscula || campo[0] == mayuscula - 'A' + 'a');
}

double real_o_cero(const std::string& campo) {
  double v = 0.0;
  bool ok = false;
  lee_real_defecto(campo, v, ok, 0.0);
  return v;
}

// Condition of one degree of freedom of one end: support stiffness and connection stiffness.
void lee_condicion(const std::string& campo, double& muelle, double& union_barra) {
  double v = 0.0;
  bool ok = false;
  lee_real_flag(campo, v, ok);
  if (ok) {
    muelle = v;
    union_barra = RigidezInfinita;
    return;
  }
  muelle = empieza_por_letra(campo, 'B') ? RigidezInfinita : 0.0;
  union_barra = RigidezInfinita;
  if (empieza_por_letra(campo, 'A')) {
    int n = 0;
    TCampos partes;
    separa_campos(campo, '|', n, partes);
    union_barra = n < 2 ? RigidezArticulacion : real_o_cero(partes[2]);
  }
}

// Section name of a field: a trailing ".SEC" in any case is replaced by ".SEC".
std::string nombre_seccion_campo(const std::string& campo) {
  std::string nombre = campo;
  if (longitud(nombre) >= 4 && iguales_sin_mayusculas(copia(nombre, longitud(nombre) - 3, 4), ".SEC"))
    nombre = copia(nombre, 1, longitud(nombre) - 4);
  return nombre + ".SEC";
}

// Copies the four station properties from station `de` to station `a` (0 to 2).
void copia_estacion(TBarra& b, int de, int a) {
  b.Area[a] = b.Area[de];
  b.InerciaY[a] = b.InerciaY[de];
  b.InerciaZ[a] = b.InerciaZ[de];
  b.InerciaTorsion[a] = b.InerciaTorsion[de];
}

// Station 1 (middle) becomes the mean of stations 0 and 2.
void media_estaciones(TBarra& b) {
  b.Area[1] = (b.Area[0] + b.Area[2]) / 2.0;
  b.InerciaY[1] = (b.InerciaY[0] + b.InerciaY[2]) / 2.0;
  b.InerciaZ[1] = (b.InerciaZ[0] + b.InerciaZ[2]) / 2.0;
  b.InerciaTorsion[1] = (b.InerciaTorsion[0] + b.InerciaTorsion[2]) / 2.0;
}

TNudo& extremo_de(TBarra& b, const std::string& letra) { return letra == "I" ? b.NudoI : b.NudoF; }

// A section file as one reading of a structure holds it: the object read (or, for a file that does
// not exist, the unread object with its folders and name) and its station properties.
struct SeccionLeida {
  TSeccion seccion;
  bool encontrada = false;
  PropiedadesSeccion propiedades;  // when found
};

// The section files of one reading of a structure, each read once. A name as the bar lines write
// it is looked up first; a new name is resolved to its host path, so that names that differ only
// in letter case find the file read for the first of them.
class SeccionesLeidas {
 public:
  explicit SeccionesLeidas(const std::string& carpeta_proyecto)
      : carpeta_secciones_(carpeta_proyecto + "SECCIONES"),
        carpeta_materiales_(carpeta_proyecto + "MATERIALES") {}

  // The section of `nombre` (with ".SEC"), read when it is first asked for.
  const SeccionLeida& busca(const std::string& nombre) {
    if (const auto it = por_nombre_.find(nombre); it != por_nombre_.end()) return *it->second;
    const std::string ruta = carpeta_secciones_ + "\\" + nombre;
    auto [it, nueva] = por_ruta_.try_emplace(ruta_host(ruta).string());
    SeccionLeida& leida = it->second;
    if (nueva) {
      TSeccion& s = leida.seccion;
      s.carpeta_seccion = carpeta_secciones_;
      s.materiales.carpeta = carpeta_materiales_;
      s.nombre_archivo = nombre;
      leida.encontrada = existe_archivo(ruta);
      if (leida.encontrada) {
        s.LeeArchivoSec(false, "", false, false);
        leida.propiedades = PropiedadesDeSeccion(s, ruta);
      }
    }
    por_nombre_.emplace(nombre, &leida);
    return leida;
  }

 private:
  std::string carpeta_secciones_, carpeta_materiales_;
  std::unordered_map<std::string, const SeccionLeida*> por_nombre_;
  std::unordered_map<std::string, SeccionLeida> por_ruta_;  // elements never move
};

// The distinct group names of the bars in order of first appearance, letter case aside; the
// default group "0" is not one of them.
class ListaDeGrupos {
 public:
  void anade(const std::string& grupo) {
    if (grupo == "0") return;
    if (claves_.insert(mayusculas_ansi(grupo)).second) grupos_.push_back(grupo);
  }
  std::string une() const {
    std::string lista;
    for (std::size_t i = 0; i < grupos_.size(); ++i) lista += (i > 0 ? "|" : "") + grupos_[i];
    return lista;
  }

 private:
  std::vector<std::string> grupos_;
  std::unordered_set<std::string> claves_;
};

// The shortest text of 15 to 17 significant digits that reads back as exactly `valor`.
std::string texto_real_exacto(double valor) {
  for (int precision = 15; precision < 17; ++precision) {
    const std::string texto = formatea_general(valor, precision);
    double leido = 0.0;
    if (convierte_real(texto, leido) && leido == valor) return texto;
  }
  return formatea_general(valor, 17);
}

// A coordinate or a support stiffness as the writer puts it: with three decimals when they read
// back as the same value (a number of the millimetre grid keeps the layout of the files written
// so far; below 1e15, where that text stays short), otherwise the shortest text that does.
std::string texto_real_fiel(double valor) {
  if (std::fabs(valor) < 1e15) {
    std::string texto = formatea_fijo(valor, 3);
    double leido = 0.0;
    if (convierte_real(texto, leido) && leido == valor) return texto;
  }
  return texto_real_exacto(valor);
}

// Whether the bar's line gives its moduli: always for a bar read from a file (0 included, so that
// the analysis refuses it again), otherwise when E is not 0.
bool escribe_modulos(const TBarra& barra) { return barra.ModulosDeArchivo || barra.E != 0.0; }

// True when the line of a bar of three stations of one section may name it once: the reader
// then gives the bar back with the same moduli.
bool una_seccion_reproduce_barra(const TBarra& barra) {
  if (barra.NumSecciones != MaxSeccionesBarra || barra.Secciones.longitud() < MaxSeccionesBarra ||
      !escribe_modulos(barra))
    return false;
  const std::string& nombre = barra.Secciones[0].nombre_archivo;
  for (int k = 1; k < MaxSeccionesBarra; ++k)
    if (barra.Secciones[k].nombre_archivo != nombre) return false;
  // The reader gives a bar of one name the modulus of the first law of its section, when that
  // law has one, and G = E / 2.6; otherwise the moduli of its line, which are written.
  const double modulo = barra.Secciones[0].materiales.leyes[1].modulo;
  return modulo <= 0.0 || (barra.E == modulo && barra.G == barra.E / 2.0 / 1.3);
}

// The bar's line of the structure file, without its line end.
std::string linea_barra(const TBarra& b) {
  std::string linea = "B ";
  for (double v : {b.NudoI.X, b.NudoI.Y, b.NudoI.Z, b.NudoF.X, b.NudoF.Y, b.NudoF.Z}) {
    // Right-aligned in 10 characters; a longer text takes what it needs.
    linea += alinea_derecha(texto_real_fiel(v), 10) + ' ';
  }
  linea += b.Nombre + " ";
  // A bar made in memory may have no connections yet: they are rigid.
  const auto union_barra = [&b](int j) {
    return j < b.RigidezUniones.longitud() ? b.RigidezUniones[j] : RigidezInfinita;
  };
  for (int j = 0; j < 6; ++j) linea += EscribeCondicionExtremo(b.NudoI.Muelles[j], union_barra(j));
  for (int j = 0; j < 6; ++j)
    linea += EscribeCondicionExtremo(b.NudoF.Muelles[j], union_barra(6 + j));
  const std::int32_t ns = una_seccion_reproduce_barra(b) ? 1 : b.NumSecciones;
  linea += entero_a_texto(ns) + " ";
  for (std::int32_t k = 0; k < ns; ++k) linea += b.Secciones[k].nombre_archivo + " ";
  // A bar made in memory with a modulus of 0 never had one given: the line leaves it, and G with
  // it, to the reader's defaults. A bar read from a file gives both back as it holds them.
  if (escribe_modulos(b)) {
    linea += texto_real_exacto(b.E) + " ";
    if (b.ModulosDeArchivo || b.G != 0.0) linea += texto_real_exacto(b.G) + " ";
  }
  return linea;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Helpers of the file

std::string MensajeBarraRechazada(int linea, int num_secciones) {
  const std::string inicio =
      "Error en Lectura de Estructura: la línea " + entero_a_texto(linea) + " ";
  if (num_secciones < 0)
    return inicio + "tiene demasiados campos para ser una barra. La barra no se lee.";
  return inicio + "nombra " + entero_a_texto(num_secciones) +
         " secciones y una barra admite 3 como máximo. La barra no se lee.";
}

std::string EscribeCondicionApoyo(double rigidez) {
  if (rigidez == 0.0) return "F ";
  if (std::fabs(rigidez) < RigidezFija) return texto_real_fiel(rigidez) + " ";
  return "B ";
}

std::string EscribeCondicionExtremo(double rigidez_apoyo, double rigidez_union) {
  // A connection that is not rigid can only go with a free support: one below
  // ApoyoDespreciable gives its field to the connection.
  if (rigidez_union == RigidezInfinita || std::fabs(rigidez_apoyo) >= ApoyoDespreciable)
    return EscribeCondicionApoyo(rigidez_apoyo);
  if (rigidez_union == RigidezArticulacion) return "A ";
  return "A|" + texto_real_exacto(rigidez_union) + " ";
}

std::string GrupoDeNombre(const std::string& nombre) {
  int n = 0;
  TCampos partes;
  separa_campos(nombre, '|', n, partes);
  std::string grupo = "0";
  for (int i = 2; i <= n; ++i)
    grupo = empieza_por_letra(partes[i], 'G') ? copia_desde(partes[i], 2) : "0";
  return grupo;
}

std::string MensajeSeccionRechazada(const std::string& archivo, int linea,
                                    const std::string& barra, const std::string& motivo) {
  std::string texto = "Error en Lectura de Estructura del archivo " +
                      texto_visible(ruta_pantalla(archivo)) + ", barra " + texto_visible(barra) +
                      " (línea " + entero_a_texto(linea) + "): " + motivo;
  if (!texto.ends_with('.')) texto += '.';
  return texto + " La estructura no se lee.";
}

PropiedadesSeccion PropiedadesDeSeccion(const TSeccion& seccion, const std::string& archivo) {
  // The area first, by the check every window that uses a section makes.
  comprueba_area_seccion(seccion, archivo);
  PropiedadesSeccion p;
  p.modulo_referencia = seccion.modulo_referencia;
  p.area = seccion.CalculaArea();
  p.inercia_y = seccion.CalculaInerciaY();
  p.inercia_z = seccion.CalculaInerciaZ();
  const struct {
    const char* nombre;
    const char* unidad;
    double valor;
  } propiedades[] = {{"un área", "m2", p.area},
                     {"una inercia Iy", "m4", p.inercia_y},
                     {"una inercia Iz", "m4", p.inercia_z},
                     // The bars scale the properties by it (AsignaPropiedadesSeccion).
                     {"un módulo de referencia (el de la ley de su parte 1)", "kN/m2",
                      p.modulo_referencia}};
  for (const auto& q : propiedades)
    if (!(q.valor > 0.0 && std::isfinite(q.valor)))
      throw ErrorCalculo("La sección" +
                         designa_seccion(seccion.datos.nombre,
                                         archivo.empty() ? seccion.ArchivoSeccion() : archivo) +
                         " tiene " + q.nombre + " de " + formatea_general(q.valor, 6) + " " +
                         q.unidad +
                         ": las barras toman de ella su área, sus inercias y su constante de "
                         "torsión, homogeneizadas a ese módulo, que han de ser números "
                         "positivos.");
  // Last, as it takes the longest (a finite positive number, or its own message).
  p.constante_torsion = seccion.CalculaConstanteTorsion();
  return p;
}

void AsignaPropiedadesSeccion(TBarra& barra, int estacion, const PropiedadesSeccion& propiedades,
                              bool encontrada) {
  const int k = estacion - 1;
  if (!encontrada) {
    barra.Area[k] = barra.InerciaY[k] = barra.InerciaZ[k] = barra.InerciaTorsion[k] = 1.0;
    return;
  }
  const double r = propiedades.modulo_referencia / barra.E;
  barra.Area[k] = propiedades.area * r;
  barra.InerciaY[k] = propiedades.inercia_y * r;
  barra.InerciaZ[k] = propiedades.inercia_z * r;
  // The St Venant torsion constant of the section. (The bars once took the polar second moment,
  // Iy + Iz, which only a circle has for torsion constant: an open or slender section was made
  // tens of times too stiff in torsion, and a grillage spread an eccentric load almost evenly.)
  barra.InerciaTorsion[k] = propiedades.constante_torsion * r;
}

// ---------------------------------------------------------------------------------------------
// Reading

void TEstructura::LeeEstructura(const std::string& ruta, const std::string& carpeta_proyecto) {
  // The assembled band matrix serves only an assembly and its solution, and weighs more than the
  // model: it goes at once. Everything else is replaced only when the file has been read whole.
  MatrizRigidez = TMatriz();
  // The model read: its bars, node table and name. What belonged to the previous model (its bar
  // groups and its last solution) no longer describes it and goes with it.
  TEstructura leida;
  separa_ruta_archivo(ruta, leida.NombreArchivo, leida.Carpeta);

  TArchivoTexto f;
  abre_lectura(f, ruta);
  if (!f.abierto()) {
    *this = std::move(leida);
    return;
  }

  ListaDeGrupos grupos;
  SeccionesLeidas secciones(carpeta_proyecto);
  std::string faltan;  // missing sections, each followed by "|"
  // A bar line that is not read is told once for all the lines alike (the first line, how many
  // more), before the model's other messages.
  AvisosAgrupados rechazadas;
  Arreglo<TBarra>& barras = leida.Barras;

  int num_linea = 0;
  while (!f.fin_archivo()) {
    const std::string linea = f.lee_linea();
    ++num_linea;
    // Only bar lines are split: the other blocks of the file may hold any number of fields.
    const std::string recortada = recorta(linea);
    if (!empieza_por_letra(recortada, 'B')) continue;

    int n = 0;
    TCampos c;
    try {
      separa_campos(recortada, ' ', n, c);
    } catch (const ErrorRango&) {
      muestra_error_ok_agrupado("demasiados campos", MensajeBarraRechazada(num_linea, -1));
      continue;
    }

    int ns = 1;
    bool ok = false;
    lee_entero_defecto(c[21], 1, ns, ok);
    // The station arrays hold three sections; a line naming more is not read.
    if (ns > MaxSeccionesBarra) {
      muestra_error_ok_agrupado("demasiadas secciones", MensajeBarraRechazada(num_linea, ns));
      continue;
    }
    // No section at all: the moduli follow the section count field directly.
    if (ns < 0) ns = 0;

    // A name or a condition with more "|" parts than the field table holds makes too many fields
    // as well: the bar is not read, and the model read so far stays whole.
    std::string grupo;
    std::array<std::array<double, 2>, 6> inicio{}, fin{};  // support and connection stiffnesses
    try {
      grupo = GrupoDeNombre(c[8]);
      for (int j = 0; j < 6; ++j) {
        lee_condicion(c[9 + j], inicio[j][0], inicio[j][1]);
        lee_condicion(c[15 + j], fin[j][0], fin[j][1]);
      }
    } catch (const ErrorRango&) {
      muestra_error_ok_agrupado("demasiados campos", MensajeBarraRechazada(num_linea, -1));
      continue;
    }

    TBarra b;
    b.Inicializa(false);
    b.NudoI.X = real_o_cero(c[2]);
    b.NudoI.Y = real_o_cero(c[3]);
    b.NudoI.Z = real_o_cero(c[4]);
    b.NudoF.X = real_o_cero(c[5]);
    b.NudoF.Y = real_o_cero(c[6]);
    b.NudoF.Z = real_o_cero(c[7]);
    b.Nombre = c[8];
    b.Grupo = grupo;
    grupos.anade(b.Grupo);
    for (int j = 0; j < 6; ++j) {
      b.NudoI.Muelles[j] = inicio[j][0];
      b.RigidezUniones[j] = inicio[j][1];
      b.NudoF.Muelles[j] = fin[j][0];
      b.RigidezUniones[6 + j] = fin[j][1];
    }

    lee_real_defecto(c[22 + ns], b.E, ok, ModuloElasticidadDefecto);
    lee_real_defecto(c[23 + ns], b.G, ok, b.E / 2.0 / 1.3);
    b.ModulosDeArchivo = true;

    // One section name stands for all three stations.
    const int objetos = ns == 1 ? 3 : ns;
    b.NumSecciones = objetos;
    b.Secciones.reserve(objetos);
    bool primera_encontrada = false;
    for (int k = 0; k < objetos; ++k) {
      const std::string nombre = nombre_seccion_campo(c[22 + (ns == 1 ? 0 : k)]);
      const SeccionLeida& leida_k = [&]() -> const SeccionLeida& {
        // A section the bars cannot take ends the reading, its message naming this file and bar.
        try {
          return secciones.busca(nombre);
        } catch (const ErrorCalculo& error) {
          throw ErrorCalculo(MensajeSeccionRechazada(ruta, num_linea, b.Nombre, error.what()));
        }
      }();
      // The bar's own object shares the tables read; it keeps the name as this line wrote it.
      b.Secciones.push_back(leida_k.seccion);
      b.Secciones.back().nombre_archivo = nombre;
      const bool encontrada = leida_k.encontrada;
      if (!encontrada) faltan += nombre + "|";
      if (k == 0) primera_encontrada = encontrada;

      if (ns == 1) {
        // The modulus comes from the first law of the first section. A section that could not be
        // read has no law yet: the bar then keeps the moduli of its line. (Read through a const
        // object: a write access would give the bar's laws tables of their own.)
        const TSeccion& primera = b.Secciones[0];
        const double modulo = primera.materiales.leyes[1].modulo;
        if (primera_encontrada && modulo > 0.0) {
          b.E = modulo;
          b.G = b.E / 2.0 / 1.3;
        }
        AsignaPropiedadesSeccion(b, k + 1, leida_k.propiedades, encontrada);
      } else if (ns == 2) {
        AsignaPropiedadesSeccion(b, k + 1, leida_k.propiedades, encontrada);
        copia_estacion(b, 1, 2);
        media_estaciones(b);
      } else {
        AsignaPropiedadesSeccion(b, k + 1, leida_k.propiedades, encontrada);
      }
    }

    b.CalculaGeometria();
    barras.push_back(std::move(b));
    leida.NumBarras = barras.longitud();
  }

  leida.ListaGrupos = grupos.une();
  f.cierra();
  leida.NumeraNudos();
  leida.EscribeIncidencias();
  *this = std::move(leida);

  if (!faltan.empty()) muestra_error_ok(std::string(MensajeSeccionesInexistentes) + faltan);
}

// ---------------------------------------------------------------------------------------------
// Node table

bool BuscaNudoCoincidente(std::int32_t num_nudos, TNudos& nudos, const TNudo& nudo,
                          std::int32_t& posicion) {
  posicion = 0;
  const std::int32_t n = std::min<std::int32_t>(num_nudos, nudos.longitud());
  if (n <= 0) return false;
  // The first match in table order is the lowest index of all matches; one beyond the first n
  // nodes means none among them.
  const std::int32_t k = nudos.Indice.Busca(nudos, nudo.X, nudo.Y, nudo.Z);
  if (k < 0 || k >= n) return false;
  nudos[k].Numero = k + 1;
  posicion = k + 1;
  return true;
}

void TEstructura::AnadeNudo(std::int32_t barra, const std::string& letra, TNudos& nudos) {
  TNudo& extremo = extremo_de(Barras[barra], letra);
  TNudo nuevo;
  nuevo.X = extremo.X;
  nuevo.Y = extremo.Y;
  nuevo.Z = extremo.Z;
  nuevo.Muelles = extremo.Muelles;
  nuevo.Incidencias.push_back(entero_a_texto(barra + 1) + "-" + letra);
  nuevo.NumIncidencias = 1;
  nudos.push_back(std::move(nuevo));
  NumNudos = nudos.longitud();
  nudos[NumNudos - 1].Numero = NumNudos;
  extremo.Numero = NumNudos;
}

void TEstructura::AnadeIncidencia(std::int32_t barra, const std::string& letra, TNudos& nudos,
                                  std::int32_t posicion) {
  TNudo& extremo = extremo_de(Barras[barra], letra);
  TNudo& nudo = nudos[posicion - 1];
  nudo.Incidencias.push_back(entero_a_texto(barra + 1) + "-" + letra);
  nudo.NumIncidencias = nudo.Incidencias.longitud();
  // Supports given on any bar end that meets the node reach the node; a later one overwrites.
  for (int j = 0; j < 6; ++j)
    if (extremo.Muelles[j] > 0.0) nudo.Muelles[j] = extremo.Muelles[j];
  extremo.Numero = posicion;
}

// ---------------------------------------------------------------------------------------------
// Writing

void TEstructura::EscribeEstructura() {
  // Every line is made first, so that a bar that cannot be written leaves no half file.
  const std::int32_t n = std::min<std::int32_t>(NumBarras, Barras.longitud());
  std::vector<std::string> lineas;
  lineas.reserve(static_cast<std::size_t>(std::max<std::int32_t>(n, 0)));
  for (std::int32_t i = 0; i < n; ++i) lineas.push_back(linea_barra(Barras[i]));

  if (!Carpeta.empty() && !existe_carpeta(Carpeta)) {
    crea_ruta_carpetas(Carpeta);
    resultado_es();
  }
  TArchivoTexto f;
  crea_archivo(f, Carpeta + NombreArchivo);
  if (!f.abierto()) return;
  for (const std::string& linea : lineas) f.escribe_linea(linea);
  f.cierra();
}

// ---------------------------------------------------------------------------------------------
// Generation

void TEstructura::GeneraModelo(const Arreglo<double>& dx, const Arreglo<double>& dz,
                               double longitud_maxima, const Arreglo<std::string>& secciones,
                               const Arreglo<std::int32_t>& num_barras) {
  const int segmentos = dx.longitud();
  // Bars of each segment, worked out before the model is touched.
  std::vector<std::int32_t> barras_segmento(segmentos);
  long long total = 0;
  for (int s = 0; s < segmentos; ++s) {
    const double l = std::sqrt(dx[s] * dx[s] + dz[s] * dz[s]);
    // A negative count is taken as automatic, as 0 is.
    long long n = num_barras[s];
    if (n <= 0) n = std::max<long long>(1, trunca(l / longitud_maxima));
    total += n;
    if (total >= std::numeric_limits<std::int32_t>::max()) throw ErrorCalculo("Demasiadas barras en el modelo generado");
    barras_segmento[s] = static_cast<std::int32_t>(n);
    (void)secciones[s];  // a missing section name ends the request here, before any change
  }

  Barras.clear();
  Nudos.clear();
  Barras.fija_longitud(total);
  double x0 = 0.0, z0 = 0.0;
  std::int32_t b = 0;
  for (int s = 0; s < segmentos; ++s) {
    const std::int32_t n = barras_segmento[s];
    for (std::int32_t i = 0; i < n; ++i) {
      TBarra& barra = Barras[b + i];
      barra.Inicializa();
      barra.NudoI.X = x0 + i * dx[s] / n;
      barra.NudoI.Z = z0 + i * dz[s] / n;
      barra.NudoI.Numero = b + i + 1;
      barra.NudoF.X = x0 + (i + 1) * dx[s] / n;
      barra.NudoF.Z = z0 + (i + 1) * dz[s] / n;
      barra.NudoF.Numero = b + i + 2;
      barra.Nombre = entero_a_texto(b + i + 1);
      barra.NumSecciones = 3;
      barra.Secciones.clear();
      barra.Secciones.fija_longitud(3);
      for (int k = 0; k < 3; ++k) barra.Secciones[k].nombre_archivo = secciones[s];
    }
    x0 = Barras[b + n - 1].NudoF.X;
    z0 = Barras[b + n - 1].NudoF.Z;
    b += n;
  }
  NumBarras = b;
  NumNudos = b + 1;
  EscribeEstructura();
}

// ---------------------------------------------------------------------------------------------
// Services over the bars

void TEstructura::LiberaModelo() {
  Nudos.clear();
  Barras.clear();
  // The counters follow the arrays, so nothing can reach a freed bar or node through them.
  NumBarras = 0;
  NumNudos = 0;
}

void TEstructura::CalculaLimites(TTresReales& maximo, TTresReales& minimo) const {
  for (int k = 0; k < 3; ++k) {
    minimo[k] = 1e10;
    maximo[k] = -1e10;
  }
  const std::int32_t n = std::min<std::int32_t>(NumBarras, Barras.longitud());
  for (std::int32_t i = 0; i < n; ++i)
    for (const TNudo* nudo : {&Barras[i].NudoI, &Barras[i].NudoF}) {
      const double p[3] = {nudo->X, nudo->Y, nudo->Z};
      for (int k = 0; k < 3; ++k) {
        minimo[k] = std::min(minimo[k], p[k]);
        maximo[k] = std::max(maximo[k], p[k]);
      }
    }
}

bool TEstructura::ExtremoBarraApoyado(std::int32_t barra, bool inicial) const {
  const TBarra& b = Barras[barra];
  const TNudo& extremo = inicial ? b.NudoI : b.NudoF;
  for (int j = 0; j < 6; ++j)
    if (extremo.Muelles[j] != 0.0) return true;
  return false;
}

#include "drawings/piers/archivos_pilas.hpp"

#include <cmath>
#include <numbers>

#include "common/archivo_texto.hpp"
#include "common/avisos.hpp"
#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "drawings/piers/lectura_pilas.hpp"
#include "drawings/piers/programa_pilas.hpp"
#include "drawings/shell/menu_planos.hpp"

namespace {

// ---------------------------------------------------------------- reading the data file

// The numbers of one block of a text file, with the format check of the data readers.
class LectorBloquePilas {
 public:
  LectorBloquePilas(TArchivoTexto& f, std::string cabecera)
      : f_(f), cabecera_(std::move(cabecera)) {}

  double real() { return lee_real_pilas(f_, cabecera_); }
  int entero() { return lee_entero_pilas(f_, cabecera_); }
  void linea() { f_.salta_linea(); }
  std::string texto_linea() { return f_.lee_linea(); }
  // A count that sizes a record table: beyond it the count is refused with a memo line naming the
  // block and the limit, and the run ends with the range error (the records after it would be
  // read from the wrong lines).
  int cuenta(int valor, int maximo, const std::string& que) {
    if (valor > maximo && !admite_cantidad_pilas(cabecera_, que, valor, maximo))
      throw ErrorRango(cabecera_ + ": " + que + " supera el máximo de " + std::to_string(maximo));
    return valor;
  }

 private:
  TArchivoTexto& f_;
  std::string cabecera_;
};

constexpr double kPiPilas = std::numbers::pi;


void punto_contorno(PuntosContornoPilas& puntos, int i, double x, double y) {
  Reg_Punto3d& p = puntos[i];
  p.visible = 1;
  p.x = x;
  p.y = y;
  p.z = 0.0;
}

void rectangulo_contorno(PuntosContornoPilas& puntos, double mitad_x, double mitad_y) {
  punto_contorno(puntos, 1, -mitad_x, -mitad_y);
  punto_contorno(puntos, 2, mitad_x, -mitad_y);
  punto_contorno(puntos, 3, mitad_x, mitad_y);
  punto_contorno(puntos, 4, -mitad_x, mitad_y);
}

void circulo_contorno(PuntosContornoPilas& puntos, int n, double radio) {
  for (int i = 1; i <= n; ++i) {
    const double angulo = (i - 1) * (360.0 / n) * kPiPilas / 180.0;
    punto_contorno(puntos, i, radio * std::cos(angulo), radio * std::sin(angulo));
  }
}

}  // namespace

// ---------------------------------------------------------------- creators

void Creaf_f_sf(int n) {
  escribe_seguimiento("Procedimiento Creaf_f_sf");
  TArchivoTexto datos;
  abre_bloque_datos_pilas(datos, "**DEFINICION_PILAS");
  LectorBloquePilas lector(datos, "**DEFINICION_PILAS");
  ArchivoRegistrosPilas f;
  crea_tmp_sf(f);
  for (int s = 1; s <= n; ++s) {
    RegistroSF r;
    r.num_secciones =
        lector.cuenta(lector.entero(), kMaxSeccionesSF, "secciones del apoyo " + std::to_string(s));
    lector.linea();
    for (int j = 1; j <= r.num_secciones; ++j) {
      r.cota[j] = lector.real();
      r.tipo[j] = lector.entero();
      lector.linea();
    }
    escribe_tmp_sf(f, r);
  }
  cierra_tmp_sf(f);
}

void Creaf_f_Gsf() {
  escribe_seguimiento("Procedimiento Creaf_f_Gsf");
  const std::string cabecera = "**PILAS_SECCIONES_TIPO";
  TArchivoTexto datos;
  abre_bloque_datos_pilas(datos, cabecera);
  LectorBloquePilas lector(datos, cabecera);
  ArchivoRegistrosPilas f;
  crea_tmp_gsf(f);
  const int tipos = cuenta_bloque_datos_pilas(cabecera, "tipos de sección", lector.entero(),
                                              kMaxListaPilas);
  lector.linea();
  for (int t = 1; t <= tipos; ++t) {
    RegistroGSF r;
    r.tipo_fuste = lector.entero();
    lector.linea();
    // The distance between shafts has a line of its own only with two shafts or more.
    auto separacion = [&](std::int32_t num_fustes) {
      if (num_fustes < 2) return 0.0;
      const double d = lector.real();
      lector.linea();
      return d;
    };
    switch (r.tipo_fuste) {
      case 0:
        r.diametro_exterior = lector.real();
        lector.linea();
        r.diametro_interior = lector.real();
        lector.linea();
        r.barras_exterior = lector.entero();
        lector.linea();
        if (r.diametro_interior != 0.0) {
          r.barras_interior = lector.entero();
          lector.linea();
        }
        r.num_fustes_circular = lector.entero();
        lector.linea();
        r.separacion_circular = separacion(r.num_fustes_circular);
        break;
      case 1:
        r.ancho = lector.real();
        r.canto = lector.real();
        lector.linea();
        r.ancho_hueco = lector.real();
        r.canto_hueco = lector.real();
        lector.linea();
        r.barras_ancho_exterior = lector.entero();
        r.barras_canto_exterior = lector.entero();
        lector.linea();
        if (r.ancho_hueco != 0.0 && r.canto_hueco != 0.0) {
          r.barras_ancho_interior = lector.entero();
          r.barras_canto_interior = lector.entero();
          lector.linea();
        }
        r.num_fustes_rectangular = lector.entero();
        lector.linea();
        r.separacion_rectangular = separacion(r.num_fustes_rectangular);
        break;
      case 2:
        r.nombre_seccion = lector.texto_linea().substr(0, 255);
        r.inercia_torsion = lector.real();
        r.bw = lector.real();
        r.hw = lector.real();
        lector.linea();
        r.num_fustes_poligonal = lector.entero();
        lector.linea();
        r.separacion_poligonal = separacion(r.num_fustes_poligonal);
        break;
      default:
        break;  // any other kind reads nothing more
    }
    escribe_tmp_gsf(f, r);
  }
  cierra_tmp_gsf(f);
}

void Creaf_f_Z_pilas() {
  escribe_seguimiento("Procedimiento Creaf_f_Z_pilas");
  const int n = lee_numero_apoyos_pilas();
  ArchivoRegistrosPilas f;
  crea_tmp_zpilas(f);
  // Without the listing the geometry program ends the run; the reinforcement program goes on
  // with the bearing counts alone.
  TArchivoTexto re3;
  const bool abierto = abre_apoyos_re3_pilas(re3);
  for (int s = 1; s <= n; ++s) {
    RegistroZpilas r;
    r.num_apoyos = lee_numero_apoyos_definitivos_pilas(s);  // a count beyond 10 is refused
    if (abierto)
      for (int i = 1; i <= r.num_apoyos; ++i) lee_apoyo_re3_pilas(re3, r.x[i], r.y[i], r.z[i]);
    escribe_tmp_zpilas(f, r);
  }
  cierra_tmp_zpilas(f);
}

void Creaf_f_Z_Cim() {
  escribe_seguimiento("Procedimiento Creaf_f_Z_Cim");
  const int n = lee_numero_apoyos_pilas();
  TArchivoTexto datos;
  abre_bloque_datos_pilas(datos, "**COTAS_CIMENTACION");
  LectorBloquePilas lector(datos, "**COTAS_CIMENTACION");
  ArchivoRegistrosPilas f;
  crea_tmp_zcim(f);
  for (int s = 1; s <= n; ++s) {
    const double cota = lector.real();
    // No foundation lies more than ten kilometres from the datum: a level beyond it (or not a
    // number) would reach the pile lengths and bar counts derived from it as an integer.
    if (!(std::fabs(cota) <= 10000.0)) {
      const std::string linea = "**COTAS_CIMENTACION de " + ruta_pantalla(ArchivoDatos) +
                                ": cota de cimentación del apoyo " + std::to_string(s) + " (" +
                                formatea_general(cota) + ") fuera de -10000..10000";
      escribe_mensaje_menu("Error");
      escribe_mensaje_menu(linea);
      throw ErrorRango(linea);
    }
    lector.linea();
    escribe_tmp_zcim(f, RegistroZCIM{cota});
  }
  cierra_tmp_zcim(f);
}

void Creaf_f_Neop() {
  escribe_seguimiento("Procedimiento Creaf_f_Neop");
  const std::string cabecera = "**APOYOS_DEFINITIVOS";
  const int n = lee_numero_apoyos_pilas();
  TArchivoTexto datos;
  abre_bloque_datos_pilas(datos, cabecera);
  LectorBloquePilas lector(datos, cabecera);
  ArchivoRegistrosPilas f;
  crea_tmp_neop(f);
  for (int s = 1; s <= n; ++s) {
    RegistroNEOP r;
    r.num_apoyos = lee_numero_apoyos_definitivos_pilas(s);  // a count beyond 10 is refused
    lector.entero();  // the count as written; the bearing count above rules
    r.tipo = lector.entero();
    if (r.tipo == 0 || r.tipo == 1) {
      r.dimension_a = lector.real() / 1000.0;
      r.dimension_b = lector.real() / 1000.0;
      r.dimension_c = lector.real() / 1000.0;
      r.dimension_d = lector.real();
    } else if (r.tipo >= 2 && r.tipo <= 4) {
      // A pot bearing's sizes come from the catalogue in both programs: B its first value (the
      // diameter, R2), A its sixth (the height, R7), C = 0 (drawn as a circle). The values after
      // the catalogue number on the data line are the catalogue layout's L1, L2 and Ws of the
      // bearing, no sizes of it.
      const int numero = lector.entero();
      TValoresPot pot{};
      lee_pot_lstpots(numero, r.tipo, pot);
      r.dimension_a = pot[7] / 1000.0;
      r.dimension_b = pot[2] / 1000.0;
      r.dimension_c = 0.0;
    }
    // Other types carry no sizes. The offsets stand on the second line for every type.
    lector.linea();
    for (int i = 1; i <= r.num_apoyos; ++i) r.posicion[i] = lector.real();
    lector.linea();
    escribe_tmp_neop(f, r);
  }
  cierra_tmp_neop(f);
}

void Creaf_Geom_Sec() {
  escribe_seguimiento("Procedimiento Creaf_Geom_Sec");
  const int vanos = lee_numero_vanos_pilas();
  const int divisiones = lee_divisiones_vano_pilas();
  TArchivoTexto intermedias, riostras;
  abre_companero_pilas(intermedias, ".INT");
  abre_companero_pilas(riostras, ".RIO");
  busca_cabecera_pilas("**GEOMETRIA_SEC_INT", intermedias);
  busca_cabecera_pilas("**GEOMETRIA_RIOSTRAS", riostras);
  LectorBloquePilas lector_int(intermedias, "**GEOMETRIA_SEC_INT");
  LectorBloquePilas lector_rio(riostras, "**GEOMETRIA_RIOSTRAS");
  ArchivoRegistrosPilas f;
  crea_tmp_geomsec(f);
  const int secciones = vanos * divisiones + 1;
  for (int k = 1; k <= secciones; ++k) {
    // The diaphragm sections of the ".RIO" file stand at the supports; the ".INT" file holds
    // the sections between them.
    // Section 1 and every divisions-th after it (es_seccion_de_apoyo_pilas, without reading the
    // deck's size again for each of up to 100,000 sections).
    const bool apoyo = k == 1 || (divisiones > 0 && (k - 1) % divisiones == 0);
    LectorBloquePilas& lector = apoyo ? lector_rio : lector_int;
    RegistroGEOMSEC r;
    for (int j = 1; j <= 9; ++j) r.valor[j] = lector.real();
    lector.linea();
    escribe_tmp_geomsec(f, r);
  }
  cierra_tmp_geomsec(f);
}

// ---------------------------------------------------------------- accessors

std::int32_t numero_secciones_pila(int s) { return registro_sf(s).num_secciones; }

std::int32_t tipo_seccion_pila(int s, int j) { return registro_sf(s).tipo[j]; }

double altura_seccion_pila(int s, int j) { return registro_sf(s).cota[j]; }

double suma_alturas_pila(int s, int k) {
  if (k <= 0) return 0.0;
  const RegistroSF r = registro_sf(s);
  double suma = 0.0;
  for (int j = 1; j <= k; ++j) suma += r.cota[j];
  return suma;
}

std::int32_t tipo_fuste_seccion(int t) { return registro_gsf(t).tipo_fuste; }

namespace {

// The shaft count and spacing of the type of the support's last section (sections 1 to k in turn,
// the last one deciding); 0 and 0 for a support without sections.
void fustes_ultima_seccion(int s, std::int32_t& numero, double& separacion) {
  numero = 0;
  separacion = 0.0;
  const RegistroSF sf = registro_sf(s);
  for (int j = 1; j <= sf.num_secciones; ++j) {
    const RegistroGSF g = registro_gsf(sf.tipo[j]);
    switch (g.tipo_fuste) {
      case 0:
        numero = g.num_fustes_circular;
        separacion = g.separacion_circular;
        break;
      case 1:
        numero = g.num_fustes_rectangular;
        separacion = g.separacion_rectangular;
        break;
      case 2:
        numero = g.num_fustes_poligonal;
        separacion = g.separacion_poligonal;
        break;
      default:
        break;
    }
  }
}

}  // namespace

std::int32_t numero_fustes_pila(int s) {
  std::int32_t numero = 0;
  double separacion = 0.0;
  fustes_ultima_seccion(s, numero, separacion);
  return numero;
}

double separacion_fustes_pila(int s) {
  std::int32_t numero = 0;
  double separacion = 0.0;
  fustes_ultima_seccion(s, numero, separacion);
  return separacion;
}

int puntos_contorno_seccion(int t) {
  const RegistroGSF g = registro_gsf(t);
  switch (g.tipo_fuste) {
    case 0:
      return es_geometria_pilas() ? 35 : 2;
    case 1:
      return 4;
    case 2:
      return lee_numero_vertices_sec(g.nombre_seccion);
    default:
      return 0;
  }
}

int lee_numero_vertices_sec(const std::string& nombre) {
  TArchivoTexto f;
  if (!abre_archivo_sec(f, nombre))
    throw ErrorES(103, CarpetaProyecto + "\\secciones\\" + nombre + ".sec");
  salta_lineas_pilas(f, 4);
  salta_caracteres_pilas(f, 36);
  const int n = lee_entero_pilas(f, nombre + ".sec");
  cierra_archivo_sec(f);
  return n;
}

void caracteristicas_seccion_poligonal(int t, double& valor_1, double& valor_2) {
  valor_1 = 0.0;
  valor_2 = 0.0;
  const RegistroGSF g = registro_gsf(t);
  TArchivoTexto f;
  if (!abre_archivo_sec(f, g.nombre_seccion))
    throw ErrorES(103, CarpetaProyecto + "\\secciones\\" + g.nombre_seccion + ".sec");
  busca_cabecera_pilas("CARACTERISTICAS MECANICAS", f);
  salta_lineas_pilas(f, 5);
  valor_2 = lee_real_pilas(f, g.nombre_seccion + ".sec");
  valor_1 = lee_real_pilas(f, g.nombre_seccion + ".sec");
  cierra_archivo_sec(f);
}

void contorno_circular_seccion(int t, int n, PuntosContornoPilas& puntos) {
  const double radio = registro_gsf(t).diametro_exterior / 2.0;
  if (n >= 1) punto_contorno(puntos, 1, radio, 0.0);
  if (n >= 2) punto_contorno(puntos, 2, -radio, 0.0);
}

void contorno_rectangular_seccion(int t, PuntosContornoPilas& puntos) {
  const RegistroGSF g = registro_gsf(t);
  rectangulo_contorno(puntos, g.ancho / 2.0, g.canto / 2.0);
}

void contorno_rectangular_neopreno(int s, PuntosContornoPilas& puntos, double margen) {
  const RegistroNEOP r = registro_neop(s);
  rectangulo_contorno(puntos, (r.dimension_c + margen) / 2.0, (r.dimension_b + margen) / 2.0);
}

void contorno_circular_neopreno(int s, int n, PuntosContornoPilas& puntos, double margen) {
  const RegistroNEOP r = registro_neop(s);
  circulo_contorno(puntos, n, (r.dimension_b + margen) / 2.0);
}

void traslada_contorno(PuntosContornoPilas& puntos, int n, double a, double b, double c) {
  for (int i = 1; i <= n; ++i) {
    Reg_Punto3d& p = puntos[i];
    p.visible = 1;
    p.x = c + (p.x - a);
    p.y = p.y - b;
  }
}

void desplaza_contorno(PuntosContornoPilas& puntos, int n, double dx, double dy) {
  for (int i = 1; i <= n; ++i) {
    Reg_Punto3d& p = puntos[i];
    p.visible = 1;
    p.x += dx;
    p.y += dy;
  }
}

double cota_cimentacion_pila(int s) { return registro_zcim(s).cota; }

double lee_x_apoyo(int s, int i) { return registro_zpilas(s).x[i]; }

double ordenada_apoyo(int s, int i) { return registro_zpilas(s).y[i]; }

double cota_apoyo(int s, int i) { return registro_zpilas(s).z[i]; }

double cota_minima_apoyos(int s) {
  const RegistroZpilas r = registro_zpilas(s);
  double minima = r.z[1];
  for (int i = 2; i <= r.num_apoyos; ++i) minima = std::min(minima, r.z[i]);
  return minima;
}

double posicion_transversal_apoyo(int s, int i) {
  const double posicion = registro_neop(s).posicion[i];
  const double ancho = valor_geometria_seccion(1, lee_divisiones_vano_pilas() * (s - 1) + 1);
  return (posicion - ancho / 2.0) / std::cos(angulo_esviaje_pilas(s));
}

double valor_geometria_seccion(int j, int k) {
  return registro_geomsec(k).valor[j];
}

void lee_seccion_geomsec(int k, RegistroGEOMSEC& registro, ArchivoRegistrosPilas& f) {
  lee_tmp_geomsec(f, k, registro);
}

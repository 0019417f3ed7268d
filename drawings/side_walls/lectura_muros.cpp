#include "drawings/side_walls/lectura_muros.hpp"

#include <string_view>

#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/bloques_clave.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "drawings/shell/ayudas_planos.hpp"
#include "drawings/shell/menu_planos.hpp"
#include "ui/servicios.hpp"

namespace {

std::string primer_campo_muros(const std::string& linea) {
  int n = 0;
  return campos_linea_planos(linea, n)[1];
}

// The foundation type a reader lays a footing out by: an imported wall carries none, and the bar
// writers treat it as a direct footing, so the readers do too.
bool es_zapata_directa(const std::string& cimentacion) {
  return cimentacion == "DIR" || cimentacion.empty();
}

// One notation decoded: the first blank-separated field of the line.
struct NotacionMuro {
  double valor = 0.0;
  int num1 = 0, phi1 = 0, num2 = 0, phi2 = 0;
  double s1 = 0.0, s2 = 0.0;
};

// The bar notation of one field ("Ø12a0.20", "4Ø16", ...).
NotacionMuro notacion_campo_muro(const std::string& campo) {
  NotacionMuro r;
  descompone_notacion_armadura(campo, r.valor, r.num1, r.phi1, r.s1, r.num2, r.phi2, r.s2);
  return r;
}

NotacionMuro decodifica_linea_muros(const std::string& linea) {
  return notacion_campo_muro(primer_campo_muros(linea));
}

void asigna_notacion(familia_barras& f, const NotacionMuro& a) {
  f.num1 = a.num1;
  f.phi1 = a.phi1;
  f.s1 = a.s1;
  f.num2 = a.num2;
  f.phi2 = a.phi2;
  f.s2 = a.s2;
}

// The proposal file gives diameters and spacings only; the counts are kept.
void asigna_diametros_separaciones(familia_barras& f, const NotacionMuro& a) {
  f.phi1 = a.phi1;
  f.s1 = a.s1;
  f.phi2 = a.phi2;
  f.s2 = a.s2;
}

// Layers and stirrups of a pile cap: a few of each, a few hundred at the very most.
constexpr double kMaxCuentaArmaduraMuro = 1000.0;

// A count of sub-block `cabecera` (layers, stirrups) rounded to an integer; out of
// 0..kMaxCuentaArmaduraMuro the request ends naming the value, the sub-block and the file.
int redondea_entero_muros(double x, const char* que, const std::string& cabecera) {
  // Checked before it is rounded: half a unit either side rounds into the bounds.
  if (!(x > -0.5 && x < kMaxCuentaArmaduraMuro + 0.5))
    detiene_con_mensaje(std::string(que) + " " + formatea_general(x) + " fuera de rango en " +
                        cabecera + " de " + ruta_pantalla(ArchivoDatos) + " (de 0 a " +
                        formatea_general(kMaxCuentaArmaduraMuro) + ")");
  return static_cast<int>(redondea_par(x));
}

// Puts the sub-block name into `cabecera`, announces it and opens the point file after it; false
// (the file closed, nothing to read) when the point file does not hold it.
bool abre_subbloque_muro(TArchivoTexto& f, const std::string& nombre, std::string& cabecera) {
  cabecera = nombre;
  escribe_mensaje_menu("leyendo cabecera " + cabecera);
  bool encontrada = false;
  comprueba_cabecera_datos(cabecera, encontrada);
  if (!encontrada) return false;
  abre_lectura(f, ArchivoDatos);
  busca_cabecera_planos(cabecera, f);
  return true;
}

// A geometry block's length by the foundation type on its first line.
int lineas_bloque_geometria(const std::string& cimentacion) { return cimentacion == "DIR" ? 4 : 5; }

std::string cimentacion_de_linea(const std::string& linea) {
  return primer_campo_muros(linea).substr(0, kLongitudCimentacionMuro);
}

bool linea_vacia_muros(std::string_view linea) {
  return linea.find_first_not_of(' ') == std::string_view::npos;
}

}  // namespace

void lee_cantidad_muros(int& cantidad, const std::string& cabecera) {
  cantidad = 0;
  TArchivoTexto f;
  abre_lectura(f, ArchivoDatos);
  busca_cabecera_planos(cabecera, f);
  f.lee_linea();  // the number of abutments
  std::string valor = primer_campo_muros(f.lee_linea());
  f.cierra();
  convierte_formato_dato(valor, "cantidad de MUROS");
  cantidad = convierte_entero_sistema(valor);
  if (cantidad < 1)
    ui::servicios().dialogo_mensaje("Error la cantidad de Muros es INCORRECTO ,cabecera **Estribos",
                                    ui::TipoMensaje::mtError, ui::mbCancel);
}

void lee_geometria_muro(int n, MURO& muro, const std::string& cabecera) {
  geometria_muros& g = muro.muros[n];  // a wall number out of 1..50 ends here
  TArchivoTexto f;
  abre_lectura(f, ArchivoDatos);
  busca_cabecera_planos(cabecera, f);
  // A missing block (the search ran to the end): nothing to store.
  if (f.fin_archivo()) {
    f.cierra();
    return;
  }
  // Walls before n: each block by its own length (a pile block has five lines).
  for (int i = 1; i < n; ++i) {
    const std::string cimentacion = cimentacion_de_linea(f.lee_linea());
    f.salta_lineas(lineas_bloque_geometria(cimentacion) - 1);
  }
  int num = 0;
  const TCampos linea1 = campos_linea_planos(f.lee_linea(), num);
  const std::string cimentacion = linea1[1].substr(0, kLongitudCimentacionMuro);
  const int terreno1 = convierte_entero_sistema(linea1[2]);
  const int terreno2 = convierte_entero_sistema(linea1[3]);
  g.cimentacion = cimentacion;
  g.terreno1 = terreno1;
  g.terreno2 = terreno2;
  muro.n_tipos = n;

  const TCampos linea2 = campos_linea_planos(f.lee_linea(), num);
  g.Lt = real_normalizado_planos(linea2[1], "Lt");
  g.Lp = real_normalizado_planos(linea2[2], "Lp");
  g.Hz = real_normalizado_planos(linea2[3], "Hz");
  g.Longitud = real_normalizado_planos(linea2[4], "Longitud");
  g.tipo = n;
  if (cimentacion != "DIR") f.salta_linea();  // piles: count, rows, diameter, overhang
  const TCampos linea3 = campos_linea_planos(f.lee_linea(), num);
  g.Bs = real_normalizado_planos(linea3[1], "Bs");
  g.P = real_normalizado_planos(linea3[2], "P");
  g.Hmax = real_normalizado_planos(linea3[3], "Hmax");
  g.Hmin = real_normalizado_planos(linea3[4], "Hmin");
  f.lee_linea();  // earth line, not used
  f.cierra();
}

void lee_asignacion_armadura_muro(int n, const std::string& cimentacion, MURO_armadura& armadura,
                                  std::string& cabecera) {
  bool encontrada = false;
  comprueba_cabecera_datos(cabecera, encontrada);
  if (encontrada) escribe_mensaje_menu("Comienzo de lectura de datos de Armadura" + cabecera);
  // Each sub-block is searched from the start of the file, inside the block or not.
  lee_armadura_zapata_tipo(n, cimentacion, armadura, cabecera);
  escribe_mensaje_menu("OK");
  lee_armadura_muro_tipo(n, cimentacion, armadura, cabecera);
  escribe_mensaje_menu("OK");
  lee_armadura_pilotes_tipo(n, cimentacion, armadura, cabecera);
  escribe_mensaje_menu("OK");
}

void lee_armadura_zapata_tipo(int n, const std::string& cimentacion, MURO_armadura& armadura,
                              std::string& cabecera) {
  datos_muros_ARMADURA& a = armadura.armadura[n];
  TArchivoTexto f;
  if (!abre_subbloque_muro(f, "*ZAPATA_T" + std::to_string(n), cabecera)) return;
  if (es_zapata_directa(cimentacion)) {
    armadura_zapatas_muro& z = a.armadura_zapatas;
    for (familia_barras* fam : {&z.principal_inferior, &z.principal_superior, &z.reparto_inferior,
                                &z.reparto_superior, &z.perimetral})
      asigna_notacion(*fam, decodifica_linea_muros(f.lee_linea()));
  } else {
    armadura_zapatas_pilotes_muro& p = a.armadura_zapatas_pilotes;
    asigna_notacion(p.longitudinal_bajo_pilotes, decodifica_linea_muros(f.lee_linea()));
    p.longitudinal_bajo_pilotes.capas =
        redondea_entero_muros(decodifica_linea_muros(f.lee_linea()).valor, "Capas", cabecera);
    asigna_notacion(p.transversal_bajo_pilotes, decodifica_linea_muros(f.lee_linea()));
    p.transversal_bajo_pilotes.capas =
        redondea_entero_muros(decodifica_linea_muros(f.lee_linea()).valor, "Capas", cabecera);
    asigna_notacion(p.longitudinal_entre_pilotes, decodifica_linea_muros(f.lee_linea()));
    asigna_notacion(p.transversal_entre_pilotes, decodifica_linea_muros(f.lee_linea()));
    asigna_notacion(p.cercos, decodifica_linea_muros(f.lee_linea()));
    const int numero_cercos = redondea_entero_muros(decodifica_linea_muros(f.lee_linea()).valor,
                                                    "Número de cercos", cabecera);
    p.cercos.num1 = numero_cercos;
    p.cercos.num2 = numero_cercos;
    asigna_notacion(p.longitudinal_superior, decodifica_linea_muros(f.lee_linea()));
    asigna_notacion(p.transversal_superior, decodifica_linea_muros(f.lee_linea()));
    asigna_notacion(p.piel, decodifica_linea_muros(f.lee_linea()));
  }
  f.cierra();
}

void lee_armadura_muro_tipo(int n, const std::string& cimentacion, MURO_armadura& armadura,
                            std::string& cabecera) {
  (void)cimentacion;  // every foundation has the same stem layout
  armadura_alzado_muro& m = armadura.armadura[n].armadura_muro;
  TArchivoTexto f;
  if (!abre_subbloque_muro(f, "*MURO_T" + std::to_string(n), cabecera)) return;
  const NotacionMuro vertical = decodifica_linea_muros(f.lee_linea());
  asigna_notacion(m.v_cara_tierras, vertical);
  asigna_notacion(m.espera_v_cara_tierras, vertical);
  const NotacionMuro refuerzo = decodifica_linea_muros(f.lee_linea());
  asigna_notacion(m.refuerzo_cara_tierras, refuerzo);
  asigna_notacion(m.espera_refuerzo_cara_tierras, refuerzo);
  m.refuerzo_cara_tierras.L = decodifica_linea_muros(f.lee_linea()).valor;
  asigna_notacion(m.vertical_cara_exterior, decodifica_linea_muros(f.lee_linea()));
  asigna_notacion(m.h_cara_tierras, decodifica_linea_muros(f.lee_linea()));
  asigna_notacion(m.h_cara_exterior, decodifica_linea_muros(f.lee_linea()));
  const NotacionMuro piel = decodifica_linea_muros(f.lee_linea());
  asigna_notacion(m.piel_cargadero, piel);
  asigna_notacion(m.piel_laterales, piel);
  f.cierra();
}

void lee_armadura_pilotes_tipo(int n, const std::string& cimentacion, MURO_armadura& armadura,
                               std::string& cabecera) {
  if (cimentacion != "PIL") return;
  armadura_pilotes_muro& p = armadura.armadura[n].armadura_pilotes;
  TArchivoTexto f;
  if (!abre_subbloque_muro(f, "*PILOTES_T" + std::to_string(n), cabecera)) return;
  asigna_notacion(p.longitudinal, decodifica_linea_muros(f.lee_linea()));
  asigna_notacion(p.transversal, decodifica_linea_muros(f.lee_linea()));
  f.cierra();
}

void lee_armadura_pra(const std::string& base, int n, int cantidad, std::string& cabecera,
                      MURO_armadura& armadura) {
  (void)n;
  (void)cantidad;
  cabecera = ".";
  TArchivoTexto f;
  abre_lectura(f, base + ".pra");
  // A file that does not open (the opener told why): nothing stored, the run goes on.
  if (!f.abierto()) return;
  busca_cabecera_planos(cabecera, f);
  for (int i = 1; i <= kMaxMurosEstribo && !f.fin_archivo(); ++i) {
    const std::string linea_a = f.lee_linea();
    if (linea_vacia_muros(linea_a)) break;
    datos_muros_ARMADURA& a = armadura.armadura[i];
    // The stretch label ("3- 1") ends at its first "-"; the stretch number and hmax follow.
    const std::size_t guion = linea_a.find('-');
    const std::string resto =
        guion == std::string::npos ? std::string() : linea_a.substr(guion + 1);
    int num = 0;
    const TCampos fa = campos_linea_planos(resto, num);
    auto notacion_a = [&](int k) { return notacion_campo_muro(fa[k]); };
    armadura_zapatas_muro& z = a.armadura_zapatas;
    asigna_diametros_separaciones(z.principal_inferior, notacion_a(3));
    asigna_diametros_separaciones(z.principal_superior, notacion_a(4));
    asigna_diametros_separaciones(z.reparto_inferior, notacion_a(5));
    asigna_diametros_separaciones(z.reparto_superior, notacion_a(6));
    const NotacionMuro a5 = notacion_a(7);
    asigna_diametros_separaciones(z.perimetral, a5);
    asigna_diametros_separaciones(a.armadura_muro.piel_laterales, a5);

    const TCampos fb = campos_linea_planos(f.lee_linea(), num);
    auto notacion_b = [&](int k) { return notacion_campo_muro(fb[k]); };
    armadura_alzado_muro& m = a.armadura_muro;
    asigna_diametros_separaciones(m.espera_v_cara_tierras, notacion_b(1));
    asigna_diametros_separaciones(m.v_cara_tierras, notacion_b(2));
    asigna_diametros_separaciones(m.vertical_cara_exterior, notacion_b(3));
    asigna_diametros_separaciones(m.vertical_cara_exterior, notacion_b(4));
    const NotacionMuro a10 = notacion_b(5);
    asigna_diametros_separaciones(m.h_cara_tierras, a10);
    asigna_diametros_separaciones(m.h_cara_exterior, a10);
    // Two optional fields: the additional bars and their height ("x" marks an absent field).
    if (num >= 6 && fb[6] != "x") {
      const NotacionMuro refuerzo = notacion_b(6);
      asigna_diametros_separaciones(m.refuerzo_cara_tierras, refuerzo);
      asigna_diametros_separaciones(m.espera_refuerzo_cara_tierras, refuerzo);
    }
    if (num >= 7 && fb[7] != "x") m.refuerzo_cara_tierras.L = notacion_b(7).valor;
    f.lee_linea();  // line C, not used
  }
  f.cierra();
}

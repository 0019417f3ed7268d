// Load hypothesis files of the analysis.

#include "vasmo/engine/hipotesis_vasmo.hpp"

#include <cmath>
#include <limits>
#include <string>

#include "common/archivo_texto.hpp"
#include "common/avisos.hpp"
#include "common/bloques_clave.hpp"
#include "common/errores.hpp"
#include "common/lectura_numeros.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "vasmo/engine/apeos_vasmo.hpp"
#include "vasmo/engine/columnas_vasmo.hpp"
#include "vasmo/engine/modelo_vasmo.hpp"
#include "vasmo/engine/utilidades_vasmo.hpp"

namespace {

// How a file is read: by the step rebuild of files 1..n (loads added into the entries of their
// node and bar) or as the current hypothesis alone (one row per loaded node and bar).
struct lectura_hipotesis {
  bool actual = false;  // the current hypothesis alone
  int n = 0;            // the hypothesis named in the messages
  std::string obra;     // the job base of the file and of its ".rea"
};

// The count line of a block. The accumulated writer puts "0.00" as the count of the blocks it
// leaves empty, so an integral real is a count too; anything else is a malformed number.
int lee_numero_elementos(TArchivoTexto& f) {
  const double valor = f.lee_real();
  f.salta_linea();
  if (valor != std::floor(valor) || std::fabs(valor) > 2e9) throw ErrorES(106, f.nombre());
  return static_cast<int>(valor);
}

// The count of block `clave` (elements of `que`), checked as it is read: a negative one, or one
// beyond `maximo`, shows its message and ends the request before anything is read, stored or
// skipped by it.
int lee_cuenta_bloque(TArchivoTexto& f, const lectura_hipotesis& l, const std::string& clave,
                      int maximo = std::numeric_limits<int>::max()) {
  const int k = lee_numero_elementos(f);
  if (k >= 0 && k <= maximo) return k;
  const std::string limites = maximo == std::numeric_limits<int>::max()
                                  ? " no puede ser negativo"
                                  : " está fuera de los límites (0.." + std::to_string(maximo) + ")";
  detiene_con_mensaje("El número de elementos de " + clave + " (" + std::to_string(k) + ")" +
                      limites + ". Verifique los datos de la hipótesis " + std::to_string(l.n));
}

// The load-type count of bar `g`: at most the 20 a bar takes.
int lee_cuenta_tipos(TArchivoTexto& f, const lectura_hipotesis& l, int g) {
  const int m = f.lee_entero();
  f.salta_linea();
  if (m < 0 || m > kMaxCargasPorBarra)
    detiene_con_mensaje("El número de tipos de carga de la barra " + std::to_string(g) + " (" +
                        std::to_string(m) + ") está fuera de los límites (0.." +
                        std::to_string(kMaxCargasPorBarra) +
                        "). Verifique los datos de la hipótesis " + std::to_string(l.n));
  return m;
}

// Passes over n lines of block `clave`; a file that ends first ends the request.
void salta_lineas_bloque(TArchivoTexto& f, const lectura_hipotesis& l, const std::string& clave,
                         int n) {
  for (int i = 0; i < n; ++i) {
    if (f.fin_archivo())
      detiene_con_mensaje("El archivo " + ruta_pantalla(f.nombre()) +
                          " termina antes de lo esperado en " + clave +
                          ". Verifique los datos de la hipótesis " + std::to_string(l.n));
    f.salta_linea();
  }
}

// Every block is searched from the start of the file, so that a missing block leaves the others
// readable.
void busca_bloque(TArchivoTexto& f, const std::string& clave) {
  f.cierra();
  f.abre_lectura();
  busca_cabecera_vasmo(f, clave);
}

// The support whose node is `nudo` among Apoyos[1..NumApoyos]; 0 when none.
int busca_apoyo(int nudo) {
  const auto& apoyos = Apoyos;
  for (int j = 1; j <= NumApoyos; ++j)
    if (apoyos[j].nudo == nudo) return j;
  return 0;
}

void lee_nudos_cargados(TArchivoTexto& f, const lectura_hipotesis& l) {
  busca_bloque(f, "**NUDOSCAR");
  if (l.actual) {
    for (int i = 1; i <= NumNudos; ++i) CargasNudo[i] = carga_nudo{};
    NumCargasNudo = 0;
  }
  const int k = lee_cuenta_bloque(f, l, "**NUDOSCAR", kMaxNudosVasmo);
  for (int i = 1; i <= k; ++i) {
    const int nudo = f.lee_entero();
    f.salta_linea();
    const double fx = f.lee_real();
    const double fy = f.lee_real();
    const double m = f.lee_real();
    f.salta_linea();
    if (l.actual) {
      if (nudo < 1 || nudo > kMaxNudosVasmo)
        throw ErrorRango("Nudo fuera de rango en **NUDOSCAR: " + std::to_string(nudo));
      CargasNudo[i] = carga_nudo{nudo, fx, fy, m, 0.0};
      NumCargasNudo = i;
      continue;
    }
    carga_nudo& c = CargasNudo[nudo];
    c.Fx += fx;
    c.Fy += fy;
    c.M += m;
  }
}

// The load types of one bar: appended to the entry's list after those already there.
void lee_tipos_barra(TArchivoTexto& f, const lectura_hipotesis& l, int g, carga_barra& b) {
  const int m = lee_cuenta_tipos(f, l, g);
  for (int j = 1; j <= m; ++j) {
    const int tipo = f.lee_entero();
    f.salta_linea();
    if (tipo < 1 || tipo > kMaxCargasTipo)
      throw ErrorRango("Tipo de carga fuera de rango: " + std::to_string(tipo));
    b.cargas[b.num_cargas + j] = tipo;
  }
  b.num_cargas += m;
}

void lee_barras_cargadas(TArchivoTexto& f, const lectura_hipotesis& l) {
  busca_bloque(f, "**CARGASBAR");
  if (l.actual) {
    for (int i = 1; i <= NumBarras; ++i) CargasBarra[i] = carga_barra{};
    NumBarrasCargadas = 0;
  }
  int k = lee_cuenta_bloque(f, l, "**CARGASBAR", kMaxBarrasVasmo);
  if (l.actual && k > NumBarras) {
    muestra_mensaje(
        "El numero de barras cargadas supera el numero total de barras. Se ignoran las barras "
        "cargadas en exceso. ENTER para seguir");
    k = NumBarras;
  }
  for (int i = 1; i <= k; ++i) {
    const int g = f.lee_entero();
    f.salta_linea();
    if (l.actual) {
      if (g < 1 || g > NumBarras) {
        muestra_mensaje(
            "El numero de la barra supera al numero total de barras. Se abandona el calculo. "
            "Verifique los datos de la hipotesis " +
            std::to_string(l.n));
        throw Detencion();
      }
      carga_barra& b = CargasBarra[i];
      b.barra = g;
      lee_tipos_barra(f, l, g, b);
      NumBarrasCargadas = i;
      continue;
    }
    if (g > NumBarras) {
      muestra_mensaje(
          "El número de la barra supera al número totalde barras. Se abandona el cálculo. "
          "Verifiquelos datos de la hipótesis" +
          std::to_string(l.n));
      // The bar's own lines (its count and its load types) are passed over, so that the next
      // loaded bar is read from its own line.
      salta_lineas_bloque(f, l, "**CARGASBAR", lee_cuenta_tipos(f, l, g));
      continue;
    }
    lee_tipos_barra(f, l, g, CargasBarra[g]);
  }
}

void lee_movimientos_apoyos(TArchivoTexto& f, const lectura_hipotesis& l) {
  busca_bloque(f, "**MOV_VERT_APOYOS");
  MovimientosApoyos = {};
  // A node that is no support is told once for all the lines that name one.
  AvisosAgrupados avisos;
  const int k = lee_cuenta_bloque(f, l, "**MOV_VERT_APOYOS");
  for (int i = 1; i <= k; ++i) {
    const std::string linea = f.lee_linea();
    int nc = 0;
    TCampos campos;
    separa_campos(linea, ' ', nc, campos);
    const std::string cola = " Hip: " + std::to_string(l.n) + " Linea: " + linea;
    int nudo = 0;
    lee_entero(campos[1], nudo, "Error al leer el número del nudo en **MOV_VERT_APOYOS" + cola);
    double valor = 0.0;
    lee_real(
        campos[2], valor,
        "Error al leer el valor del descenso del apoyo en el nudo en **MOV_VERT_APOYOS" + cola);
    int direccion = 2;
    bool ok = false;
    lee_entero_flag(campos[3], direccion, ok);
    if (!ok || direccion < 1 || direccion > 3) direccion = 2;
    const int j = busca_apoyo(nudo);
    if (j == 0) {
      muestra_mensaje_agrupado(
          "descenso en un nudo sin apoyo",
          "Error en la entrada de datos de los descensos de apoyosEl nudo numero " +
              std::to_string(nudo) + " no es un apoyo");
      continue;
    }
    MovimientosApoyos[direccion][j] = valor;
  }
}

void lee_cambios_apoyos(TArchivoTexto& f, const lectura_hipotesis& l) {
  busca_bloque(f, "**CAMBIA_APOYO");
  const int k = lee_cuenta_bloque(f, l, "**CAMBIA_APOYO");
  // A node that is no support is told once for all the lines that name one.
  AvisosAgrupados avisos;
  for (int i = 1; i <= k && !f.fin_archivo(); ++i) {
    const int nudo = f.lee_entero();
    f.salta_linea();
    TablaFija<double, 1, 3> nuevas;
    for (int d = 1; d <= 3; ++d) {
      nuevas[d] = f.lee_real();
      f.salta_linea();
    }
    const int j = busca_apoyo(nudo);
    if (j == 0) {
      if (l.actual)
        muestra_mensaje_agrupado(
            "coacción en un nudo sin apoyo",
            "Error en la entrada de datos al coartar un apoyo apoyo.El nudo número " +
                std::to_string(nudo) + " no es un apoyo");
      else
        muestra_mensaje_agrupado("coacción en un nudo sin apoyo",
                                 "Error en la entrada de datos al coartar un apoyoEl nudo número" +
                                     std::to_string(nudo) + "no es un apoyo");
      continue;
    }
    const std::string reacciones = l.obra + ".rea";
    for (int d = 1; d <= 3; ++d) {
      apoyo_vasmo& a = Apoyos[j];
      double& actual = d == 1 ? a.Cx : (d == 2 ? a.Cy : a.CTheta);
      // The support lets go in this direction: its reaction so far becomes a load. Without a
      // reaction file nothing has been carried yet.
      if (nuevas[d] < actual && existe_archivo_comun_vasmo(reacciones)) {
        double reaccion = 0.0;
        const int cabecera = j + (ModoTrost ? 18 : 16);
        suma_columna_resultados(reacciones, cabecera, 10, reaccion, NumApoyos + 2, d);
        suma_carga_nudo(nudo, d, -reaccion);
      }
      actual = nuevas[d];
    }
  }
}

void lee_bloques_hipotesis(TArchivoTexto& f, const lectura_hipotesis& l) {
  lee_nudos_cargados(f, l);
  lee_barras_cargadas(f, l);
  lee_movimientos_apoyos(f, l);
  lee_cambios_apoyos(f, l);
  f.cierra();
}

}  // namespace

void lee_hipotesis_carga_calculo(int n) {
  NumCargasNudo = NumNudos;
  NumBarrasCargadas = NumBarras;
  for (int i = 1; i <= NumNudos; ++i) CargasNudo[i] = carga_nudo{i, 0.0, 0.0, 0.0, 0.0};
  for (int i = 1; i <= NumBarras; ++i) {
    carga_barra& b = CargasBarra[i];
    b.barra = i;  // entry i is bar i: the accumulated file and the load routines read it
    b.num_cargas = 0;
    b.cargas = TablaFija<int, 1, kMaxCargasPorBarra>(0);
  }
  const lectura_hipotesis l{false, n, TituloObra};
  for (int h = 1; h <= n; ++h) {
    TArchivoTexto f;
    abre_lectura_vasmo(f, TituloObra + std::to_string(h) + ".hip");
    if (!f.abierto()) continue;  // reported by the opening
    lee_bloques_hipotesis(f, l);
  }
}

void lee_hipotesis_carga_vmr(int n, const std::string& obra) {
  TArchivoTexto f;
  abre_lectura_vasmo(f, obra + std::to_string(n) + ".hip");
  if (!f.abierto()) return;  // reported by the opening
  const bool con_titulo = n >= 1 && n <= kMaxHipotesisVasmo;
  if (con_titulo) TitulosHipotesis[n] = f.lee_linea().substr(0, 80);
  lee_bloques_hipotesis(f, lectura_hipotesis{true, n, obra});
  if (!con_titulo) return;
  // Shores and stays removed at this hypothesis's time give back their forces.
  const double t = Hipotesis[n][1];
  const auto& barras = Barras;
  for (int b = 1; b <= NumBarras; ++b)
    if (barras[b].t_fin == t && existe_archivo_comun_vasmo(obra + ".ESF"))
      genera_hipotesis_quitar_apeo(obra, NumBarras, b, NumCargasNudo);
}

void suma_carga_nudo(int nudo, int direccion, double valor) {
  int e = 0;
  for (int i = 1; i <= NumCargasNudo && e == 0; ++i)
    if (CargasNudo[i].nudo == nudo) e = i;
  if (e == 0) {
    e = NumCargasNudo + 1;
    CargasNudo[e] = carga_nudo{nudo, 0.0, 0.0, 0.0, 0.0};
    NumCargasNudo = e;
  }
  carga_nudo& c = CargasNudo[e];
  if (direccion == 1) c.Fx += valor;
  if (direccion == 2) c.Fy += valor;
  if (direccion == 3) c.M += valor;
}

void invierte_signo_cargas() {
  for (int i = 1; i <= NumCargasNudo; ++i) {
    carga_nudo& c = CargasNudo[i];
    c.Fx = -c.Fx;
    c.Fy = -c.Fy;
    c.M = -c.M;
  }
  TablaFija<bool, 1, kMaxCargasTipo> invertida;
  for (int i = 1; i <= NumBarrasCargadas; ++i) {
    const carga_barra& b = CargasBarra[i];
    for (int j = 1; j <= b.num_cargas; ++j) {
      const int t = b.cargas[j];
      if (invertida[t]) continue;
      invertida[t] = true;
      carga_tipo& ct = CargasTipo[t];
      const int cuantos = (ct.tipo == 1 || ct.tipo == 2) ? 3 : (ct.tipo == 20 ? 4 : 1);
      for (int v = 1; v <= cuantos; ++v) ct.valores[v] = -ct.valores[v];
    }
  }
  for (int a = 1; a <= NumApoyos; ++a)
    for (int d = 1; d <= 3; ++d) MovimientosApoyos[d][a] = -MovimientosApoyos[d][a];
}

void escribe_hipotesis_acumulada(const std::string& nombre) {
  TArchivoTexto f;
  crea_archivo_vasmo(f, TituloObra + nombre + ".hip");
  if (!f.abierto()) return;  // reported by the creation
  f.escribe_linea("Toda las cargas hasta t= " + formatea_fijo(TiempoActual, 2) + " dias");
  f.escribe_linea("**NUDOSCAR");
  f.escribe_linea(std::to_string(NumCargasNudo));
  for (int i = 1; i <= NumCargasNudo; ++i) {
    const carga_nudo& c = CargasNudo[i];
    f.escribe_linea(std::to_string(c.nudo));
    f.escribe_linea(formatea_fijo(c.Fx, 2, 10) + formatea_fijo(c.Fy, 2, 10) +
                    formatea_fijo(c.M, 2, 10));
  }
  f.escribe_linea("**CARGASBAR");
  f.escribe_linea(std::to_string(NumBarrasCargadas));
  for (int i = 1; i <= NumBarrasCargadas; ++i) {
    const carga_barra& b = CargasBarra[i];
    f.escribe_linea(std::to_string(b.barra));
    f.escribe_linea(std::to_string(b.num_cargas));
    for (int j = 1; j <= b.num_cargas; ++j) {
      const int t = b.cargas[j];
      const carga_tipo& ct = CargasTipo[t];
      f.escribe_linea(std::to_string(t) + formatea_fijo(ct.tipo, 0, 5) +
                      formatea_fijo(ct.valores[1], 2, 10) + formatea_fijo(ct.valores[3], 2, 10) +
                      formatea_fijo(ct.valores[4], 2, 10) + formatea_fijo(ct.valores[2], 2, 10));
    }
  }
  f.escribe_linea("**MOV_VERT_APOYOS");
  f.escribe_linea("      0.00");
  f.escribe_linea("**CAMBIA_APOYO");
  f.escribe_linea("      0.00");
  f.cierra();
}

// Summing of frame-program result tables and the set-up file of the summing window.

#include "bridges/composite/suma_tablas_km.hpp"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/bloques_clave.hpp"
#include "common/lectura_numeros.hpp"
#include "common/numericos.hpp"
#include "common/ruta.hpp"
#include "common/texto.hpp"

namespace bridges::composite {

namespace fs = std::filesystem;

const char* const MensajeDestinoEsEntrada =
    "La carpeta destino contiene un archivo de entrada, que se borraría antes de leerlo: ";

const std::array<const char*, 5> FamiliasSumaKm{"TI-a", "TI-b", "PL", "PC", "CR"};

OperadorSuma operador_suma(int item) {
  if (item == 1) return OperadorSuma::Y;
  if (item == 2) return OperadorSuma::O;
  return OperadorSuma::Nada;
}

std::optional<ClaseTablaKm> clase_tabla_km(std::string_view nombre) {
  if (nombre.size() < 2) return std::nullopt;
  if (nombre[1] == 'G') return ClaseTablaKm{'G', 12, 6};
  if (nombre[1] == 'Q') return ClaseTablaKm{'Q', 13, 5};
  return std::nullopt;
}

double combina_valores_km(double a, const std::array<double, 4>& otros, const OperadoresSuma& ops) {
  // Step i takes file i + 2: its own value is otros[i] and the value of the file before it is
  // otros[i - 1], the main file's a for file 2. At file 5 the group is its own value e.
  double suma = a;
  double grupo = otros[3];
  for (int i = 3; i >= 0; --i) {
    const double anterior = i == 0 ? a : otros[i - 1];
    switch (ops[i]) {
      case OperadorSuma::Y:
        suma += grupo;
        grupo = anterior;
        break;
      case OperadorSuma::O:
        grupo = signo(suma) * maximo_real(std::fabs(anterior), std::fabs(grupo));
        break;
      case OperadorSuma::Nada:
        grupo = anterior;
        break;
    }
  }
  return suma + grupo - a;
}

std::string formatea_valor_km(char letra, double valor) {
  if (valor == 0.0) valor = 0.0;  // a negative zero is written as zero
  const int ancho = letra == 'Q' ? 11 : 10;
  const int decimales = letra == 'G' && std::fabs(valor) >= 10000.0 ? 1 : 3;
  char texto[64];
  std::snprintf(texto, sizeof texto, "%*.*f", ancho, decimales, valor);
  return texto;
}

namespace {

std::string alinea_derecha(const std::string& texto, std::size_t ancho) {
  return texto.size() >= ancho ? texto : std::string(ancho - texto.size(), ' ') + texto;
}

// True when the two system paths name the same file: the same host path, or, when both exist,
// the same file on disk.
bool mismo_archivo(const std::string& a, const std::string& b) {
  const fs::path ha = ruta_host(a).lexically_normal();
  const fs::path hb = ruta_host(b).lexically_normal();
  if (ha == hb) return true;
  std::error_code ec;
  return fs::exists(ha, ec) && fs::exists(hb, ec) && fs::equivalent(ha, hb, ec);
}

// The output line of a data line.
std::string linea_datos(const ClaseTablaKm& clase, const TCampos& principal, int n,
                        const std::array<TCampos, 4>& otros, const OperadoresSuma& ops) {
  const bool con_identificadores = n == clase.columnas + 2;
  std::string linea;
  if (con_identificadores) {
    linea = alinea_derecha(principal[1], 5);
    if (clase.letra == 'Q') linea += ' ';
    linea += alinea_derecha(principal[2], 8);
  } else {
    linea = std::string(clase.letra == 'Q' ? 14 : 13, ' ');
  }
  for (int i = 1; i <= clase.columnas; ++i) {
    const int p = con_identificadores ? i + 2 : i;
    double a = 0.0;
    lee_real(principal[p], a, "");
    std::array<double, 4> valores{};  // files not used never reach the result
    for (int k = 0; k < 4; ++k)
      if (ops[k] != OperadorSuma::Nada) lee_real(otros[k][p], valores[k], "");
    linea += formatea_valor_km(clase.letra, combina_valores_km(a, valores, ops));
  }
  return linea;
}

}  // namespace

std::string carpeta_entrada_en_destino(const CarpetasSuma& carpetas, const OperadoresSuma& ops,
                                       const std::vector<std::string>& nombres) {
  for (const std::string& nombre : nombres) {
    const std::string destino = carpetas[5] + nombre;
    for (int k = 0; k < 5; ++k) {
      if (k > 0 && ops[k - 1] == OperadorSuma::Nada) continue;
      if (mismo_archivo(carpetas[k] + nombre, destino)) return carpetas[k];
    }
  }
  return "";
}

void suma_tabla_km(const CarpetasSuma& carpetas, const OperadoresSuma& ops,
                   const std::string& nombre) {
  TArchivoTexto principal;
  abre_lectura(principal, carpetas[0] + nombre);
  std::array<TArchivoTexto, 4> otros;
  for (int k = 0; k < 4; ++k)
    if (ops[k] != OperadorSuma::Nada) abre_lectura(otros[k], carpetas[k + 1] + nombre);
  TArchivoTexto destino;
  crea_archivo(destino, carpetas[5] + nombre);

  const std::optional<ClaseTablaKm> clase = clase_tabla_km(nombre);
  if (clase) {
    for (int l = 0; l < clase->lineas_cabecera; ++l) {
      const std::string linea = principal.lee_linea();
      for (int k = 0; k < 4; ++k)
        if (ops[k] != OperadorSuma::Nada) otros[k].salta_linea();
      destino.escribe_linea(linea);
    }
    std::array<std::string, 4> lineas_otros;
    std::array<TCampos, 4> campos_otros;
    while (!principal.fin_archivo()) {
      const std::string linea = principal.lee_linea();
      for (int k = 0; k < 4; ++k)
        if (ops[k] != OperadorSuma::Nada) lineas_otros[k] = otros[k].lee_linea();
      int n = 0;
      TCampos campos;
      separa_campos(linea, ' ', n, campos);
      if (n >= 1 && !campos[1].empty() && campos[1][0] == '.') {
        destino.escribe_linea(linea);  // a remark, whatever the other inputs hold
        continue;
      }
      for (int k = 0; k < 4; ++k) {
        if (ops[k] == OperadorSuma::Nada) continue;
        int m = 0;
        campos_otros[k] = TCampos();
        separa_campos(lineas_otros[k], ' ', m, campos_otros[k]);
      }
      destino.escribe_linea(linea_datos(*clase, campos, n, campos_otros, ops));
    }
  }
  destino.cierra();
}

bool suma_tablas_km(const CarpetasSuma& carpetas, const OperadoresSuma& ops,
                    const std::vector<std::string>& nombres) {
  const std::string repetida = carpeta_entrada_en_destino(carpetas, ops, nombres);
  if (!repetida.empty()) {
    muestra_mensaje(MensajeDestinoEsEntrada + ruta_pantalla(repetida));
    return false;
  }
  for (const std::string& nombre : nombres) suma_tabla_km(carpetas, ops, nombre);
  return true;
}

std::string archivo_ajuste_suma_km(const std::string& base_obra, const std::string& familia) {
  return base_obra + ".sum" + familia;
}

bool lee_ajuste_suma_km(const std::string& ruta, AjusteSumaKm& ajuste) {
  if (!existe_archivo(ruta)) return false;
  TArchivoTexto f;
  abre_lectura(f, ruta);
  if (!f.abierto()) return false;
  AjusteSumaKm leido;
  for (std::string& carpeta : leido.carpetas) carpeta = f.lee_linea();
  // A set-up that does not hold what it counts is treated as absent, after a message that names
  // the file and the value: the index of the last name (-1 for an empty list) must leave its
  // names in the file, and each operator must be an item of its radio group.
  const auto rechaza = [&](const std::string& que, int valor) {
    f.cierra();
    muestra_mensaje(que + " fuera de rango (" + entero_a_texto(valor) +
                    ") en el archivo de ajuste " + ruta_pantalla(ruta));
    return false;
  };
  const int k = f.lee_entero();
  f.salta_linea();
  if (k < -1) return rechaza("Índice del último nombre", k);
  for (int j = 0; j <= k; ++j) {
    if (f.fin_archivo()) return rechaza("Índice del último nombre", k);
    leido.nombres.push_back(f.lee_linea());
  }
  for (int& operador : leido.operadores) {
    operador = f.lee_entero();
    f.salta_linea();
    if (operador < 0 || operador > 2) return rechaza("Operador", operador);
  }
  f.cierra();
  ajuste = std::move(leido);
  return true;
}

void escribe_ajuste_suma_km(const std::string& ruta, const AjusteSumaKm& ajuste) {
  std::vector<std::string> lineas(ajuste.carpetas.begin(), ajuste.carpetas.end());
  lineas.push_back(std::to_string(static_cast<int>(ajuste.nombres.size()) - 1));
  lineas.insert(lineas.end(), ajuste.nombres.begin(), ajuste.nombres.end());
  for (int operador : ajuste.operadores) lineas.push_back(std::to_string(operador));
  escribe_archivo_completo(ruta, lineas);
}

}  // namespace bridges::composite

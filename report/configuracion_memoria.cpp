// Report configurations: the reader of the configuration file.

#include "report/configuracion_memoria.hpp"

#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/bloques_clave.hpp"
#include "common/lstcondp.hpp"
#include "common/tabla.hpp"
#include "common/texto.hpp"

namespace report {

namespace {

// The character at a 1-based position; past the end of the line it is a range error.
std::string caracter_de(const std::string& linea, int posicion) {
  const int n = longitud(linea);
  if (posicion > n) lanza_fuera_de_rango(posicion, 1, n);
  return caracter(linea, posicion);
}

}  // namespace

void TMemoria::LeeArchivo(const std::string& archivo) {
  const auto punto = ArchivoDatos.find_last_of('.');
  const std::string extension = punto == std::string::npos ? "" : ArchivoDatos.substr(punto + 1);
  CalculoRUd = extension == "RUd" || extension == "RUD" || extension == "rud" ? 1 : 0;
  NombreBase = CalculoRUd == 1 ? BaseObra : "";
  NumApartados = 0;
  Apartados.clear();

  TArchivoTexto f;
  abre_lectura(f, archivo);
  if (!f.abierto()) detiene_programa();  // after the opener's message
  cabecera_log("[APARTADOS MEMORIA]", f, "RUd.LOG");
  std::vector<std::string> lineas;
  while (!f.fin_archivo()) lineas.push_back(f.lee_linea());
  f.cierra();
  // Empty lines that end the file end the reading.
  while (!lineas.empty() && recorta(lineas.back()).empty()) lineas.pop_back();

  const std::size_t n = lineas.size();
  for (std::size_t i = 0; i < n; ++i) {
    const std::string& linea = lineas[i];
    int nivel = 0;
    if (contiene(linea, "..."))
      nivel = 3;
    else if (contiene(linea, ".."))
      nivel = 2;
    else if (contiene(linea, "."))
      nivel = 1;
    if (nivel > 0) {
      const int primero = nivel + 1;  // the first character after the dots
      const std::string letra = caracter_de(linea, primero);
      TApartado a;
      a.Titulo = copia_desde(linea, primero);
      a.Nivel = nivel;
      a.Anejo = letra == "A" || letra == "a" ? 1 : 0;
      Apartados.push_back(std::move(a));
      ++NumApartados;
      continue;
    }
    // A line without a point: the next line is a file of the last section.
    ++i;
    const std::string entrada = i < n ? lineas[i] : std::string();
    const std::string clase = caracter_de(entrada, 1);
    if (clase != "a" && clase != "e") continue;
    int campos_n = 0;
    TCampos campos;
    separa_campos(entrada, '-', campos_n, campos);
    const std::string nombre = clase == "a" ? campos[2] : NombreBase + "." + campos[2];
    if (NumApartados < 1) lanza_fuera_de_rango(NumApartados - 1, 0, NumApartados - 1);
    TApartado& ultimo = Apartados[static_cast<std::size_t>(NumApartados - 1)];
    ultimo.Archivos.push_back(TArchivo{nombre});
    ++ultimo.NumArchivos;
  }
}

}  // namespace report

# Makes, once per build folder, the demo certificate authority the client
# trusts (CA_FOLDER, the program's certs/) and the certificate of the
# stand-in's web host that it signed (HOST_FOLDER, beside the library). The
# authority's key stays in WORK_FOLDER, inside the build tree.
foreach(variable CA_FOLDER HOST_FOLDER WORK_FOLDER)
    if(NOT ${variable})
        message(FATAL_ERROR "${variable} is not set")
    endif()
endforeach()
find_program(OPENSSL openssl REQUIRED)
file(MAKE_DIRECTORY ${CA_FOLDER} ${HOST_FOLDER} ${WORK_FOLDER})

function(openssl)
    execute_process(COMMAND ${OPENSSL} ${ARGN} RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE errors)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "openssl ${ARGN}: ${errors}")
    endif()
endfunction()

file(WRITE ${WORK_FOLDER}/web_host.ext
    "subjectAltName=IP:127.0.0.1,DNS:localhost\nbasicConstraints=CA:FALSE\n"
    "keyUsage=critical,digitalSignature\nextendedKeyUsage=serverAuth\n")
openssl(ecparam -name prime256v1 -out ${WORK_FOLDER}/params.pem)
openssl(req -x509 -newkey ec:${WORK_FOLDER}/params.pem -nodes -keyout ${WORK_FOLDER}/demo_ca.key
    -out ${CA_FOLDER}/tolvaren_demo_ca.pem -days 3650 -subj "/CN=Tolvaren Demo Certificate Authority"
    -addext "basicConstraints=critical,CA:TRUE" -addext "keyUsage=critical,keyCertSign,cRLSign")
openssl(req -newkey ec:${WORK_FOLDER}/params.pem -nodes -keyout ${HOST_FOLDER}/web_host.key
    -out ${WORK_FOLDER}/web_host.csr -subj "/CN=127.0.0.1")
openssl(x509 -req -in ${WORK_FOLDER}/web_host.csr -CA ${CA_FOLDER}/tolvaren_demo_ca.pem
    -CAkey ${WORK_FOLDER}/demo_ca.key -CAcreateserial -CAserial ${WORK_FOLDER}/demo_ca.srl -out ${HOST_FOLDER}/web_host.pem -days 825
    -extfile ${WORK_FOLDER}/web_host.ext)
